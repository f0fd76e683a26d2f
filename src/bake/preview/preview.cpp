#include "bake/preview/preview.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/projector.h"
#include "engine/render/model.h"

namespace bake {
namespace {

using namespace engine;

constexpr IVec2 sheetSize{2000, 1440};
constexpr float fieldOfView = 22;
constexpr float margin = 1.08f;

struct Shot {
    IVec2 corner;
    IVec2 size;
    float yaw; ///< the way the camera looks: at 180 it faces the model's front
    float pitch;
    Atmosphere (*atmosphere)();
};

constexpr Shot shots[] = {
    {{0, 0}, {1000, 600}, 142, 11, Atmosphere::GoldenHour},    {{1000, 0}, {1000, 600}, -38, 14, Atmosphere::Studio},
    {{0, 600}, {1000, 400}, 90, 1, Atmosphere::GoldenHour},    {{1000, 600}, {500, 400}, 180, 3, Atmosphere::Studio},
    {{1500, 600}, {500, 400}, 0, 3, Atmosphere::Studio},       {{0, 1000}, {1000, 440}, 90, 65, Atmosphere::Studio},
    {{1000, 1000}, {1000, 440}, 105, -50, Atmosphere::Studio},
};

/// Something to stand on, and a soft shadow on it.
Node& AddFloor(const Bounds& bounds) {
    const Vec3 foot(bounds.Center().x, bounds.min.y - 0.002f, bounds.Center().z);
    const Quat facingDown = FromEuler({90, 0, 0});

    Node& floor = Node::Create("Floor");
    floor.SetPose(foot, facingDown);
    floor.SetLocalScale(Vec3(40 * glm::length(bounds.Size())));
    floor.AddComponent<MeshRenderer>(Mesh::Quad(), Material{.look = Look::Matte, .color = Color::Rgb(0x5c5a5a)}.Copy())
        .castsShadow = false;

    Projector& shadow = floor.AddChild("Shadow").AddComponent<Projector>();
    shadow.GetNode().SetPosition(foot + axis::up * 0.001f);
    shadow.lens = {
        .nearClip = 0, .farClip = 1, .orthographic = true, .orthographicSize = 0.62f * bounds.Size().z + 0.001f};
    shadow.aspect = (0.72f * bounds.Size().x + 0.001f) / shadow.lens.orthographicSize;
    return floor;
}

/// Backs the camera away until every corner of the box is in the picture.
void Frame(Camera& camera, const Bounds& bounds, const Shot& shot) {
    const Quat rotation = FromEuler({shot.pitch, shot.yaw, 0});
    const Vec2 slope = Vec2(shot.size) * (std::tan(Radians(fieldOfView / 2)) / margin / shot.size.y);
    float distance = 0.01f;
    for (const Vec3 corner : bounds.Corners()) {
        const Vec3 seen = glm::conjugate(rotation) * (corner - bounds.Center());
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    camera.GetNode().SetPose(bounds.Center() - rotation * axis::forward * distance, rotation);
    camera.lens = {fieldOfView, distance / 10, distance * 40};
}

} // namespace

Image DrawPreview(const Path& bakedFolder, std::string_view address) {
    const TemporaryFolder data;
    Application application(
        {.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = data.path, .assetFolder = bakedFolder});
    Renderer::Get().quality = {.shadows = Quality::bestShadows - 1, .detailBias = infinity};

    const std::shared_ptr<Model> model = Assets::Load<Model>(address);
    const Bounds bounds = model ? model->Data().root.ComputeBounds() : Bounds();
    if (bounds.IsEmpty())
        throw Error("There is no model {} to draw", address);
    model->Instantiate();
    Node& floor = AddFloor(bounds);
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.fog = false;

    Image sheet(sheetSize, colors::black);
    for (const Shot& shot : shots) {
        const bool fromBelow = shot.pitch < 0;
        floor.SetActive(!fromBelow);
        camera.atmosphere = shot.atmosphere();
        if (fromBelow)
            camera.atmosphere->sun = {.direction = {0.3f, -1, 0.2f}, .shadowStrength = 0};
        Frame(camera, bounds, shot);
        sheet.Paste(camera.Photograph(shot.size - 4), shot.corner + 2);
    }
    return sheet;
}

} // namespace bake
