#include "driver/driver.h"
#include "engine/base/text/enum_name.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/camera_touch_pad.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"

namespace game {
namespace {

/// What an editor that places things puts over the studio: the tool, and the way back through its changes.
class GizmoStandDialog final : public BaseDialog {
public:
    void OnOpen(std::shared_ptr<UndoRedoSystem> history) {
        tools->Init(AccessoriesGizmos::ins, {});
        undoRedo->Init(std::move(history), true);
    }

    Ref<MoveRotateScalePanelFull> tools;
    Ref<UIRedoUndoWidget> undoRedo;
};

void Layout(GizmoStandDialog& dialog) {
    using namespace kit;
    ScenePage(dialog, "Placing",
              {
                  Row({
                          Widget(&MoveRotateScalePanelFull::Layout).Into(dialog.tools),
                          Widget(&UIRedoUndoWidget::Layout).Into(dialog.undoRedo),
                      })
                      .At(Anchor::Bottom),
              });
    AddTouchPad(dialog);
}

const DialogTemplate<GizmoStandDialog> registration(&Layout);

} // namespace
} // namespace game

namespace driver {
namespace {

using game::AccessoriesGizmos;

constexpr int dragFrames = 12;

/// What the gizmo works on in a script: a chrome block over the car on show, and its history.
struct Stand {
    Ref<Node> piece;
    Vec3 start;
    std::shared_ptr<game::UndoRedoSystem> history;
};
Stand stand;

std::shared_ptr<Mesh> Block() {
    MeshData data;
    for (int face = 0; face < 6; ++face) {
        const Vec3 normal = Vec3(face % 3 == 0, face % 3 == 1, face % 3 == 2) * (face < 3 ? 1.0f : -1.0f);
        const Vec3 a = Vec3(normal.y != 0 || normal.z != 0, normal.x != 0, 0);
        const Vec3 b = glm::cross(normal, a);
        const auto first = static_cast<uint32_t>(data.positions.size());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            data.positions.push_back((normal + a * corner.x + b * corner.y) * 0.5f);
            data.normals.push_back(normal);
        }
        data.AddQuad(first, first + 1, first + 2, first + 3);
    }
    return std::make_shared<Mesh>(std::move(data));
}

AccessoriesGizmos& Gizmo() {
    if (!AccessoriesGizmos::ins)
        throw Error("no placing gizmo is in this scene");
    return *AccessoriesGizmos::ins;
}

/// Sets a block over the bonnet of the car on show as the gizmo's target, under the screen of a placing editor.
void PlaceStand(Driver& driver, const Line&) {
    Ref<game::CarSettings> car;
    driver.WaitOut([&]() -> std::optional<std::string> {
        for (const Ref<game::CarSettings>& found : SceneTree::Get().FindAll<game::CarSettings>())
            if (found->GetNode().IsActiveInHierarchy() && found->IsLocalPlayer())
                car = found;
        return car ? std::nullopt : std::optional<std::string>("no car is on show");
    });
    if (stand.piece)
        stand.piece->Destroy();
    Node& piece = Node::Create("Gizmo test block");
    piece.MoveToScene(car->GetNode().GetScene());
    piece.SetPose(car->GetNode().TransformPoint({0, 1.25f, 1.4f}), car->GetNode().Rotation());
    piece.SetLocalScale({0.5f, 0.3f, 0.8f});
    piece.AddComponent<MeshRenderer>(Block(), Material{.look = Look::Chrome, .color = {0.8f, 0.8f, 0.82f}}.Copy());
    stand = {piece, piece.Position(), std::make_shared<game::UndoRedoSystem>(20)};
    Gizmo().SetTarget(piece, stand.history);
    game::UI().CloseAllDialogs();
    game::UI().Open<game::GizmoStandDialog>(stand.history);
    driver.RunSeconds(0.5);
}

/// Where on the screen a handle can be grabbed, in pixels from the bottom left.
Vec2 HandlePoint(const std::string& handle) {
    AccessoriesGizmos& gizmo = Gizmo();
    const game::GizmoTargetTransform& current = gizmo.Current();
    const game::GizmoView& view = gizmo.View();
    const Vec3 pivot = current.TargetPosition;
    const float length = current.DistanceMultipler * game::GizmoView::HANDLE_LENGTH;
    const Camera& camera = *gizmo.GetNode().GetComponent<Camera>();
    if (handle == "centre")
        return camera.WorldToScreenPoint(pivot);
    const std::map<std::string, Vec3> directions{
        {"x", view.axisInfo.xDirection}, {"y", view.axisInfo.yDirection}, {"z", view.axisInfo.zDirection}};
    if (!directions.contains(handle))
        throw Error("{} is none of x, y, z and centre", handle);
    const Vec3 along = directions.at(handle);
    if (gizmo.Type() != game::TransformType::Rotate)
        return camera.WorldToScreenPoint(pivot + along * (0.8f * length));
    // The point of the ring nearest to the camera, tilted a little so that it lies on no other ring
    const Vec3 toCamera = Normalized(ProjectOnPlane(current.GizmoToTargetVector, along));
    const Vec3 aside = glm::cross(along, toCamera);
    return camera.WorldToScreenPoint(pivot + Normalized(toCamera + aside * 0.4f) * length);
}

/// Grabs a handle and drags it by pixels to the right and down.
void DragHandle(Driver& driver, const Line& line) {
    const Vec2 start = HandlePoint(line[0].text);
    const Vec2 way(line.Number(1), -line.Number(2));
    driver.devices.MoveMouse(start);
    driver.devices.SetMouseButton(true);
    driver.RunFrames();
    for (int frame = 1; frame <= dragFrames; ++frame) {
        driver.devices.MoveMouse(start + way * (1.0f * frame / dragFrames));
        driver.RunFrames();
    }
    driver.devices.SetMouseButton(false);
    driver.RunFrames(2);
}

/// A figure of the block: how far it moved ("x", "y", "z", metres from where it was set), its turn ("yaw",
/// "pitch", "roll", degrees in (-180, 180]), its size ("sx", "sy", "sz", as a multiple of the first) or the
/// number of steps that can be undone ("undo").
double Figure(const std::string& name) {
    if (!stand.piece)
        throw Error("there is no test block; say gizmo first");
    const Node& piece = *stand.piece;
    const Vec3 moved = piece.Position() - stand.start;
    const Vec3 turn = glm::mod(piece.EulerAngles() + 180.0f, 360.0f) - 180.0f;
    const Vec3 size = piece.LocalScale() / Vec3(0.5f, 0.3f, 0.8f);
    const std::map<std::string, double> figures{
        {"x", moved.x},   {"y", moved.y}, {"z", moved.z}, {"pitch", turn.x}, {"yaw", turn.y},
        {"roll", turn.z}, {"sx", size.x}, {"sy", size.y}, {"sz", size.z},    {"undo", stand.history->HasUndoHistory()},
    };
    if (!figures.contains(name))
        throw Error("{} is no figure of the test block", name);
    return figures.at(name);
}

void ExpectGizmo(Driver& driver, const Line& line) {
    const std::string relation = line[1].text;
    const double bound = line.Number(2);
    driver.WaitOut([&]() -> std::optional<std::string> {
        const double value = Figure(line[0].text);
        const bool holds = relation == "<"   ? value < bound
                           : relation == ">" ? value > bound
                                             : std::abs(value - bound) < 1e-3;
        if (holds)
            return std::nullopt;
        return fmt::format("it is {}", value);
    });
}

void PrintGizmo(Driver&, const Line&) {
    Json::Members figures{{"tool", EnumName(Gizmo().Type())}, {"space", EnumName(Gizmo().Space)}};
    for (const std::string name : {"x", "y", "z", "pitch", "yaw", "roll", "sx", "sy", "sz"})
        figures.emplace_back(name, Figure(name));
    fmt::print("{}\n", Json(figures).Dump());
}

const Command commands[] = {
    {"gizmo", &PlaceStand},
    {"gizmo-drag", &DragHandle},
    {"expect-gizmo", &ExpectGizmo},
    {"print gizmo", &PrintGizmo},
};

} // namespace
} // namespace driver
