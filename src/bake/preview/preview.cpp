/*
 * Photographs baked models with the engine's renderer and pastes the pictures into one sheet.
 * DrawPreview starts an offscreen application on the baked folder, which must exist before assets
 * are loaded or nodes created, and then picks the sheet for a model, a car or all cars. Each cell
 * goes through Photograph, which builds a small scene, fits the camera to it, takes the picture
 * and switches the scene off again. Cars are assembled anew for each cell, as their stance
 * differs.
 */
#include "bake/preview/preview.h"

#include "bake/preview/whole_car.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/projector.h"
#include "engine/render/model.h"

namespace bake {
namespace {

constexpr IVec2 sheetSize{2000, 1440};
constexpr float fieldOfView = 22;
constexpr float margin = 1.12f;

struct Shot {
    // Corner and size give the cell in sheet pixels; the tables below fill the sheet without gaps
    // or overlaps.
    IVec2 corner;
    IVec2 size;
    float yaw; ///< the way the camera looks: at 180 it faces the model's front
    float pitch;
    // Called for every photograph, so changing the sun for one shot leaves the others alone.
    Atmosphere (*atmosphere)();
    Stance stance; ///< of a car
};

constexpr Shot shots[] = {
    {{0, 0}, {1000, 600}, 142, 11, Atmosphere::GoldenHour},    {{1000, 0}, {1000, 600}, -38, 14, Atmosphere::Studio},
    {{0, 600}, {1000, 400}, 90, 1, Atmosphere::GoldenHour},    {{1000, 600}, {500, 400}, 180, 3, Atmosphere::Studio},
    {{1500, 600}, {500, 400}, 0, 3, Atmosphere::Studio},       {{0, 1000}, {1000, 440}, 90, 65, Atmosphere::Studio},
    {{1000, 1000}, {1000, 440}, 105, -50, Atmosphere::Studio},
};

// Shots without a stance use the defaults of Stance; {0, 0} is fully compressed and {1, 1} fully
// extended.
constexpr Shot carShots[] = {
    {{0, 0}, {1100, 560}, 150, 8, Atmosphere::GoldenHour, {0, 0}},
    {{1100, 0}, {900, 560}, 22, 14, Atmosphere::GoldenHour},
    {{0, 560}, {1200, 380}, 90, 1, Atmosphere::Studio},
    {{1200, 560}, {400, 380}, 180, 3, Atmosphere::GoldenHour},
    {{1600, 560}, {400, 380}, 0, 3, Atmosphere::GoldenHour, {1, 1}},
    {{0, 940}, {1100, 500}, -125, 14, Atmosphere::GoldenHour, {1, 0.3f, true}},
    {{1100, 940}, {900, 500}, 115, -38, Atmosphere::Studio, {1, 1}},
};

/// Something to stand on, and a soft shadow on it.
Node& AddFloor(const Bounds& bounds) {
    // Slightly below the model, so that floor and underside don't share a plane and flicker.
    const Vec3 foot(bounds.Center().x, bounds.min.y - 0.002f, bounds.Center().z);
    const Quat facingDown = FromEuler({90, 0, 0});

    Node& floor = Node::Create("Floor");
    floor.SetPose(foot, facingDown);
    floor.SetLocalScale(Vec3(40 * glm::length(bounds.Size())));
    floor.AddComponent<MeshRenderer>(Mesh::Quad(), Material{.look = Look::Matte, .color = Color::Rgb(0x5c5a5a)}.Copy())
        .castsShadow = false;

    // As a child of the floor it takes over the downward turn, and it disappears when the floor is
    // switched off.
    Projector& shadow = floor.AddChild("Shadow").AddComponent<Projector>();
    // Lies between the floor and the bottom of the bounds, so the shadow falls on the floor and
    // not on the model.
    shadow.GetNode().SetPosition(foot + axis::up * 0.001f);
    shadow.lens = {
        .nearClip = 0, .farClip = 1, .orthographic = true, .orthographicSize = 0.62f * bounds.Size().z + 0.001f};
    // The lens is sized by length, and the aspect brings in the width: bounds 1.8 wide and 4.5
    // long give 1.297 / 2.791, about 0.46. The small addends keep a flat model from causing a
    // division by zero.
    shadow.aspect = (0.72f * bounds.Size().x + 0.001f) / shadow.lens.orthographicSize;
    return floor;
}

// Collects every vertex in the space of the whole model. The root's own matrix counts too, so a
// car's lift and slant are part of what gets framed.
void GatherPoints(const ModelNode& node, const Mat4& parent, std::vector<Vec3>& points) {
    const Mat4 matrix = parent * node.Matrix();
    if (node.mesh)
        for (const Vec3 position : node.mesh->positions)
            points.push_back(TransformPoint(matrix, position));
    for (const ModelNode& child : node.children)
        GatherPoints(child, matrix, points);
}

/// Brings the camera as near as it can come with the whole model in the picture.
void Frame(Camera& camera, const ModelNode& model, const Shot& shot) {
    const Quat rotation = FromEuler({shot.pitch, shot.yaw, 0});
    std::vector<Vec3> points;
    GatherPoints(model, Mat4(1), points);
    const auto [position, lens] =
        FrameAround(points, rotation, fieldOfView, static_cast<float>(shot.size.x) / shot.size.y, margin);
    camera.GetNode().SetPose(position, rotation);
    // The floor reaches far beyond the model.
    camera.lens = {fieldOfView, lens.nearClip, lens.nearClip * 600};
}

// `ground` sets the floor's height; without it the floor goes under the model's lowest point.
// `data` is taken by value because it is moved into the model, so the bounds are measured first.
Image Photograph(ModelData data, const Shot& shot, std::optional<float> ground) {
    Bounds bounds = data.root.ComputeBounds();
    bounds.min.y = ground.value_or(bounds.min.y);
    const auto model = std::make_shared<Model>(std::move(data));
    Node& subject = model->Instantiate();
    Node& floor = AddFloor(bounds);
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.fog = false;

    // Seen from below, the floor would hide the model, so it goes, and the sun is replaced by one
    // without shadows.
    const bool fromBelow = shot.pitch < 0;
    floor.SetActive(!fromBelow);
    camera.atmosphere = shot.atmosphere();
    if (fromBelow)
        camera.atmosphere->sun = {.direction = {0.3f, -1, 0.2f}, .shadowStrength = 0};
    Frame(camera, model->Data().root, shot);
    // Rendered at twice the size and shrunk to smooth the edges. The 4 pixels leave a border of 2
    // on each side: a 1000 by 600 cell is rendered at 1992 by 1192 and pasted at 996 by 596.
    const Image picture = camera.Photograph((shot.size - 4) * 2).Resized(shot.size - 4);
    // The nodes outlive this call, and left active they would show up in the next photograph.
    for (Node* node : {&subject, &floor, &camera.GetNode()})
        node->SetActive(false);
    return picture;
}

Image DrawModel(std::string_view address) {
    const std::shared_ptr<ModelData> model = Assets::Load<ModelData>(address);
    if (!model || model->root.ComputeBounds().IsEmpty())
        throw Error("There is no model {} to draw", address);
    Image sheet(sheetSize, colors::black);
    for (const Shot& shot : shots)
        sheet.Paste(Photograph(*model, shot, std::nullopt), shot.corner + 2);
    return sheet;
}

Image DrawCar(const Path& bakedFolder, std::string_view address) {
    Image sheet(sheetSize, colors::black);
    for (const Shot& shot : carShots)
        sheet.Paste(Photograph(AssembleCar(bakedFolder, address, shot.stance), shot, 0), shot.corner + 2);
    return sheet;
}

Image DrawAllCars(const Path& bakedFolder) {
    constexpr IVec2 cell{1000, 440};
    const std::vector<Path> records = ListFiles(bakedFolder / "Cars", ".json");
    // Two columns, with the rows rounded up: 5 cars need 3 rows, and the last cell stays black.
    Image sheet(cell * IVec2(2, (records.size() + 1) / 2), colors::black);
    for (int i = 0; const Path& record : records) {
        const Shot shot{cell * IVec2(i % 2, i / 2), cell, 132, 8, Atmosphere::GoldenHour, {0.1f, 0.1f}};
        const ModelData car = AssembleCar(bakedFolder, "Cars/" + record.stem().string(), shot.stance);
        sheet.Paste(Photograph(car, shot, 0), shot.corner + 2);
        ++i;
    }
    return sheet;
}

} // namespace

Image DrawPreview(const Path& bakedFolder, std::string_view address) {
    // Declared before the application, so the folder is removed after the application has shut
    // down.
    const TemporaryFolder data;
    Application application(
        {.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = data.path, .assetFolder = bakedFolder});
    Renderer::Get().quality = {.shadows = Quality::bestShadows - 1, .detailBias = infinity};

    if (address == "Cars")
        return DrawAllCars(bakedFolder);
    // A car needs its build record beside the model. An address under Cars/ without one is drawn
    // as a plain model.
    const bool isCar = address.starts_with("Cars/") && exists(bakedFolder / fmt::format("{}.json", address));
    return isCar ? DrawCar(bakedFolder, address) : DrawModel(address);
}

} // namespace bake
