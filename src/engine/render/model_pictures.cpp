/*
 * Photographs models one at a time and keeps the results as textures. Asking only queues a request
 * and returns a record that is filled in later; once a frame the sittings are served first, then
 * the queue until the time is used up, and then old pictures are dropped. Both kinds end in
 * `Photograph`, which shares one camera, one place in the world and one render target per size.
 * Stands are therefore inactive except while their own picture is drawn, or models would show up
 * in each other's pictures.
 */
#include "engine/render/model_pictures.h"

#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <chrono>

namespace engine {
namespace {

/// Far below anything that a scene holds, so that no other camera ever comes near it.
constexpr Vec3 studioPlace{0, -1000, 0};
/// A long lens, so that a model keeps its proportions.
constexpr float fieldOfView = 24;
constexpr float margin = 1.15f;
/// Drawn at this many times the size and then made smaller, for smooth edges.
constexpr int oversampling = 2;

/// The corners of the boxes around everything that the stand shows, in the world.
std::vector<Vec3> CornersOf(const Node& stand) {
    std::vector<Vec3> corners;
    const auto addBox = [&](const Bounds& box, const Mat4& matrix) {
        if (box.IsEmpty())
            return;
        // The bits of `corner` choose between min and max on each axis: 5 is binary 101, so max x,
        // min y and max z.
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back(
                TransformPoint(matrix, {corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                        corner & 4 ? box.max.z : box.min.z}));
    };
    for (const Ref<Drawable>& drawable : stand.GetComponentsInChildren<Drawable>()) {
        if (!drawable->material)
            continue;
        // A mesh has its local box turned along with it, which fits a rotated model more closely
        // than a box along the world's axes. Other drawables give their box in the world already,
        // hence the identity matrix.
        const auto* renderer = dynamic_cast<const MeshRenderer*>(&*drawable);
        if (renderer && renderer->mesh)
            addBox(renderer->mesh->LocalBounds(), renderer->GetNode().WorldMatrix());
        else
            addBox(drawable->WorldBounds(), Mat4(1));
    }
    return corners;
}

/// What glows adds its light without covering anything, so it leaves no alpha in a picture drawn over nothing.
/// Here it covers as much as it is bright, which over a dark panel looks as it looked before the camera.
void CoverWhatGlows(Image& picture) {
    for (Pixel& pixel : picture.Pixels()) {
        const int alpha = pixel.a;
        // With any alpha above zero, a premultiplied channel cannot exceed alpha, so `cover`
        // equals it and the pixel stays as it is. Only pixels with colour but no alpha change:
        // (200, 100, 0, 0) gets cover 200 and becomes (255, 127, 0, 200). Skipping a cover of zero
        // also avoids dividing by it.
        const auto premultiplied = [&](uint8_t channel) { return alpha == 0 ? channel : channel * alpha / 255; };
        const int r = premultiplied(pixel.r), g = premultiplied(pixel.g), b = premultiplied(pixel.b);
        const int cover = std::max({alpha, r, g, b});
        if (cover == alpha || cover == 0)
            continue;
        pixel = {static_cast<uint8_t>(r * 255 / cover), static_cast<uint8_t>(g * 255 / cover),
                 static_cast<uint8_t>(b * 255 / cover), static_cast<uint8_t>(cover)};
    }
}

Atmosphere LightOfPictures(const std::optional<Atmosphere>& chosen) {
    const Ref<Environment> scene = Environment::Current();
    // The chosen light comes first, then that of the scene, then the studio's. This is a copy, so
    // the changes below do not reach the scene.
    Atmosphere light = chosen ? *chosen : scene ? scene->atmosphere : Atmosphere::Studio();
    // A model alone casts its shadow on nothing, and there is no air between it and the camera.
    light.sun.shadowStrength = 0;
    light.fogDistance = infinity;
    return light;
}

/// The meshes of `from` and of its active children, onto `to`.
void CopyLooks(const Node& from, Node& to) {
    // The pose of `from` itself is not copied, only those of its children, so the copy stands in
    // the frame of `from`. Meshes and materials are shared with the original.
    if (const Ref<MeshRenderer> renderer = from.GetComponent<MeshRenderer>(); renderer && renderer->IsEnabled()) {
        MeshRenderer& copy = to.AddComponent<MeshRenderer>(renderer->mesh, renderer->material);
        copy.tint = renderer->tint;
        copy.sortingLayer = renderer->sortingLayer;
        copy.sortingOrder = renderer->sortingOrder;
    }
    for (const Ref<Node>& child : from.Children()) {
        if (!child->IsActive())
            continue;
        Node& copied = Node::Create(child->name, to);
        copied.SetLocalPosition(child->LocalPosition());
        copied.SetLocalRotation(child->LocalRotation());
        copied.SetLocalScale(child->LocalScale());
        CopyLooks(*child, copied);
    }
}

/// Folds what the node and its active children show, and where, into `hash`.
void HashLooks(const Node& node, const Mat4& toRoot, uint64_t& hash) {
    const auto mix = [&](const void* bytes, size_t count) {
        // The multiplication after each byte makes the order count, so the same meshes under
        // reordered children give another hash.
        for (size_t i = 0; i < count; ++i)
            hash = (hash ^ static_cast<const uint8_t*>(bytes)[i]) * 0x100000001b3;
    };
    if (const Ref<MeshRenderer> renderer = node.GetComponent<MeshRenderer>(); renderer && renderer->IsEnabled()) {
        // Addresses are hashed, not contents. A mesh or material that is altered in place keeps
        // its hash, and needs `Forget` to be photographed anew.
        const std::array<const void*, 2> shared{renderer->mesh.get(), renderer->material.get()};
        mix(shared.data(), sizeof(shared));
        mix(&renderer->tint, sizeof(renderer->tint));
        // A thousandth of a millimetre is no change that a picture shows.
        const Mat4 pose = toRoot * node.WorldMatrix();
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) {
                // Rounding to whole millionths absorbs small float errors: 0.1234567 becomes
                // 123457. As integers, 0 and -0 are also the same bytes.
                const auto rounded = static_cast<int64_t>(std::round(pose[column][row] * 1e6f));
                mix(&rounded, sizeof(rounded));
            }
    }
    for (const Ref<Node>& child : node.Children())
        if (child->IsActive())
            HashLooks(*child, toRoot, hash);
}

} // namespace

std::string ModelPictures::LookOf(const Node& original) {
    uint64_t hash = 0xcbf29ce484222325;
    // The inverse matrix cancels the node's own pose, so moving the whole group leaves its key
    // alone.
    HashLooks(original, original.InverseWorldMatrix(), hash);
    return fmt::format("look/{:016x}", hash);
}

ModelPictures::Stage ModelPictures::Placing(std::shared_ptr<Model> model) {
    // The stage owns a share of the model, which keeps it loaded while the request waits.
    return [model = std::move(model)](Node& stand) {
        if (model)
            model->Instantiate(stand);
    };
}

ModelPictures::Stage ModelPictures::CopyOf(Ref<Node> original) {
    // The node is read when the stage runs, not here. For a queued picture that is at its turn,
    // and if the node is gone by then the stand stays empty.
    return [original](Node& stand) {
        if (original)
            CopyLooks(*original, stand);
    };
}

ModelPictures::Sitting::~Sitting() {
    if (stand)
        stand->Destroy();
}

void ModelPictures::Sitting::Ask(IVec2 size, Side side) {
    // A newer request replaces one not yet taken, so a sitting costs at most one picture a turn.
    // Empty sizes are ignored, which also keeps zero out of the aspect ratio.
    if (size.x > 0 && size.y > 0)
        asked = {size, side};
}

ModelPictures::ModelPictures() = default;
ModelPictures::~ModelPictures() = default;

std::shared_ptr<const ModelPictures::Picture> ModelPictures::Ask(const std::string& key, IVec2 size, Stage stage,
                                                                 Side side) {
    Entry& entry = pictures[{key, size, side}];
    // Counts every request, also for a picture that exists already, so that `KeepFew` can tell
    // which were asked for least recently.
    entry.lastAsked = ++asks;
    if (!entry.picture) {
        entry.picture = std::make_shared<Picture>();
        // The queue holds the picture weakly. Once the entry is forgotten and nobody else holds
        // the picture, the request lapses. For a key that is already known, `stage` goes unused.
        waiting.push_back({{key, size, side}, entry.picture, std::move(stage)});
    }
    return entry.picture;
}

void ModelPictures::Forget(std::string_view key) {
    std::erase_if(pictures, [&](const auto& item) {
        if (item.first.name != key)
            return false;
        // Marked before the entry goes, because others may still hold the picture and learn only
        // from this flag that it is out of date.
        item.second.picture->forgotten = true;
        return true;
    });
}

std::shared_ptr<ModelPictures::Sitting> ModelPictures::Seat(const Stage& stage) {
    auto sitting = std::make_shared<Sitting>();
    Node& stand = Node::Create("Sitting", Studio());
    stand.SetActive(false);
    if (stage)
        stage(stand);
    // Set after staging, so that it reaches everything the stage has added; the camera draws this
    // layer only.
    stand.SetLayerOfSubtree(Layer::Portrait);
    sitting->stand = stand;
    // Held weakly, so the caller's pointer alone decides how long the sitting lives.
    sittings.push_back(sitting);
    return sitting;
}

void ModelPictures::TakeWaiting(double seconds) {
    if (!Renderer::Find())
        return;
    const auto start = std::chrono::steady_clock::now();
    // Sittings are not cut short by the limit, but their time counts towards it. If they use 5 ms
    // of an allowed 4, one still picture is taken and the rest wait.
    TakeSittings();
    // One at least, so that a slow machine gets there too.
    for (bool first = true; !waiting.empty(); first = false) {
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!first && spent >= seconds)
            break;
        // Taken off the queue before the work starts, so a stage that throws is not tried again.
        const Request request = std::move(waiting.front());
        waiting.pop_front();
        Take(request);
    }
    KeepFew();
}

Node& ModelPictures::Studio() {
    if (!studio) {
        Node& root = Node::Create("Model pictures");
        root.KeepAcrossScenes();
        root.SetPosition(studioPlace);
        Camera& lens = root.AddChild("Camera").AddComponent<Camera>();
        // Disabled because `Photograph` draws with it explicitly, when a stand is ready.
        lens.SetEnabled(false);
        lens.cullingMask = {Layer::Portrait};
        lens.background = Camera::Background::Color;
        lens.backgroundColor = colors::clear;
        lens.fog = false;
        lens.postEffects = false;
        studio = root;
        camera = lens;
    }
    return *studio;
}

void ModelPictures::Photograph(Node& stand, IVec2 size, Side side, Picture& picture) {
    stand.SetActive(true);
    const std::vector<Vec3> corners = CornersOf(stand);
    // Set before the test for emptiness, so that a model with nothing to see counts as done, with
    // no texture.
    picture.taken = true;
    if (corners.empty()) {
        picture.texture = nullptr;
        return stand.SetActive(false);
    }

    const Quat rotation = FromEuler({side.pitch, side.yaw, 0});
    const auto [position, lens] =
        FrameAround(corners, rotation, fieldOfView, static_cast<float>(size.x) / static_cast<float>(size.y), margin);
    camera->GetNode().SetPose(position, rotation);
    camera->lens = lens;
    camera->atmosphere = LightOfPictures(light);

    // One target for each size, made at first use and kept. For a picture of 100 by 50 it is 200
    // by 100.
    std::shared_ptr<Texture>& film = films[{size.x, size.y}];
    if (!film)
        film = Texture::RenderTarget(size * oversampling);
    Renderer::Get().DrawCamera(*camera, film.get());
    stand.SetActive(false);

    // Read back at once, since the next picture of this size is drawn into the same target.
    Image drawn = film->Read().Resized(size);
    CoverWhatGlows(drawn);
    // Updating in place keeps the same texture object, so whoever already shows it sees the new
    // picture.
    if (picture.texture && picture.texture->Size() == size)
        picture.texture->Update(drawn, {0, 0});
    else
        picture.texture = std::make_shared<Texture>(drawn, Texture::Settings{.repeats = false, .mipmaps = false});
}

void ModelPictures::TakeSittings() {
    // Expired sittings go first, because the loop uses what `lock` returns without testing it.
    std::erase_if(sittings, [](const std::weak_ptr<Sitting>& sitting) { return sitting.expired(); });
    for (const std::weak_ptr<Sitting>& held : sittings) {
        const std::shared_ptr<Sitting> sitting = held.lock();
        if (!sitting->asked || !sitting->stand)
            continue;
        // Clears the request as it is read, so that one call of `Ask` gives one picture.
        const auto [size, side] = *std::exchange(sitting->asked, std::nullopt);
        Photograph(*sitting->stand, size, side, sitting->picture);
    }
}

void ModelPictures::Take(const Request& request) {
    const std::shared_ptr<Picture> picture = request.picture.lock();
    if (!picture || picture->forgotten)
        return;
    Node& stand = Node::Create("Stand", Studio());
    stand.SetActive(false);
    // The model goes with its stand however the staging ends.
    struct Clearing {
        Node& stand;
        ~Clearing() { stand.DestroyNow(); }
    } clearing{stand};
    if (request.stage)
        request.stage(stand);
    stand.SetLayerOfSubtree(Layer::Portrait);
    Photograph(stand, request.key.size, request.key.side, *picture);
}

void ModelPictures::KeepFew() {
    std::vector<std::map<Key, Entry>::iterator> unseen;
    // A count of 1 means that only the entry holds the picture, as the queue's weak pointers do
    // not count. Those not yet taken are passed over, or their requests would be lost.
    for (auto entry = pictures.begin(); entry != pictures.end(); ++entry)
        if (entry->second.picture.use_count() == 1 && entry->second.picture->taken)
            unseen.push_back(entry);
    // Also keeps the unsigned subtraction below from wrapping around. With 250 unseen and 240
    // kept, the 10 asked for longest ago are erased; erasing from a map leaves the other iterators
    // valid.
    if (unseen.size() <= mostKept)
        return;
    std::ranges::sort(unseen, {}, [](const auto& entry) { return entry->second.lastAsked; });
    for (size_t i = 0; i < unseen.size() - mostKept; ++i)
        pictures.erase(unseen[i]);
}

} // namespace engine
