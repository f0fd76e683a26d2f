/*
 * Swaps the rim and tyre under a wheel's view, and sizes them together with the collider and the
 * brake. The width and radius setters store their value and then recompute everything from the
 * tyre's modelled scale, so repeated calls do not add up. Fitting a new rim or tyre does not apply
 * the stored size; that takes a later call of `SetWidthAndRadius`.
 */
#include "game/vehicle/wheels/wheel_tuning.h"

#include "game/core/registry/db.h"
#include "game/vehicle/presets/vehicles_default_settings_db.h"
#include "game/vehicle/wheels/rim_settings.h"
#include "game/vehicle/wheels/tire_settings.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

// The brake grows with the rim, along the line through these two points.
constexpr float MIN_MULTIPLE_RADIUS = 0.828f;
constexpr float MIN_BRAKE_SCALE = 0.74f;
constexpr float MAX_MULTIPLE_RADIUS = 3.036f;
constexpr float MAX_BRAKE_SCALE = 1.7f;

} // namespace

WheelTuning::WheelTuning(Ref<Wheel> wheel, Ref<Node> wheelView)
    : wheel(wheel), viewParrent(wheelView), wheelHolder(wheelView->Parent()) {}

void WheelTuning::ChangeRim(const Node& rimTemplate) {
    if (rimSettings)
        rimSettings->GetNode().Destroy();
    Node& rim = rimTemplate.Clone(viewParrent);
    MountOnWheel(rim, *viewParrent);
    rimSettings = rim.GetComponent<RimSettings>();
}

void WheelTuning::SetNewTire(TireSettings& tire) {
    if (tireSettings)
        tireSettings->GetNode().Destroy();
    tireSettings = tire;
    // This is the base of every later size, so it must be read before the tyre is scaled here.
    defaultTireScale = tire.GetNode().LocalScale();
    MountOnWheel(tire.GetNode(), *viewParrent);
}

void WheelTuning::ApplyMaterialsToWheel(const std::shared_ptr<Material>& rim, const std::shared_ptr<Material>& rimAlt,
                                        const std::shared_ptr<Material>& whiteWall) {
    if (rimSettings)
        rimSettings->ApplyMaterials(rim, rimAlt);
    if (tireSettings)
        tireSettings->ApplyMaterials(whiteWall);
}

void WheelTuning::ChangeWidth(float value) {
    // Stored as a factor: 0.2 makes the tyre 1.2 times as wide, and 0 leaves it as modelled.
    width = value + 1;
    SetWidthAndRadius();
}

void WheelTuning::SetRadius(float value) {
    radius = value;
    SetWidthAndRadius();
}

void WheelTuning::SetWidthAndRadius() {
    const Vec3 tireScale = SizedTireScale(defaultTireScale, width, radius);
    // With a modelled scale of 1, a width of 1.2 and a radius of 0.1, the tyre's scale is (1.2,
    // 1.1, 1.1), and the rim follows from that.
    const Vec3 rimScale = tireScale * tireSettings->rimMultipler;
    tireSettings->GetNode().SetLocalScale(tireScale);
    // The extra width factor goes to the rim alone; the brake below is sized from the height,
    // which it does not touch.
    rimSettings->SetRimSize(rimScale * Vec3(tireSettings->rimWidthMultipler, 1, 1));
    wheel->SetWheelColliderRadius(DB::Get<VehiclesDefaultSettingsDB>().wheelsSettings.ColliderRadius(radius));
    SetBrakeDiskScale(rimScale);
}

void WheelTuning::SetWheelBaseWidth(AxisPosition axle, float halfTrack) {
    if (axle != wheel->axisPosition)
        return;
    Place(axle, 0, wheel->side == WheelSide::LEFT ? -halfTrack : halfTrack);
    wheel->SetWheelbase(halfTrack, wheel->side);
}

void WheelTuning::SetAdaptiveCamber(int degrees) {
    if (wheel->axisPosition == AxisPosition::FRONT)
        wheel->maxSuspensionWheelAngle = static_cast<float>(degrees);
}

void WheelTuning::SetBrakeDiskScale(Vec3 rimScale) {
    // A rim scale of 1.932 is halfway, so growth is 0.5 and the brake scale 1.22. Rims outside the
    // two points carry on along the same line, as nothing is clamped.
    const float growth = (rimScale.y - MIN_MULTIPLE_RADIUS) / (MAX_MULTIPLE_RADIUS - MIN_MULTIPLE_RADIUS);
    const float scale = LerpUnclamped(MIN_BRAKE_SCALE, MAX_BRAKE_SCALE, growth);
    wheel->SuspensionBrake()->SetLocalScale({1, scale, scale});
}

void WheelTuning::Place(AxisPosition axle, int coordinate, float value) {
    if (axle != wheel->axisPosition)
        return;
    Vec3 place = wheel->GetNode().LocalPosition();
    // Only one coordinate is replaced, so width, height and length can be set in any order without
    // undoing each other.
    place[coordinate] = value;
    wheel->GetNode().SetLocalPosition(place);
    // A front wheel's view hangs under a holder of its own, which has to be given the same place
    // as the collider.
    if (axle == AxisPosition::FRONT)
        wheelHolder->SetLocalPosition(place);
}

void MountOnWheel(Node& part, Node& view) {
    // Keeping the local pose preserves the part's own scale; its position and rotation are then
    // cleared.
    part.SetParent(view, Keep::LocalPose);
    part.SetLocalPosition({});
    part.SetLocalRotation({});
    part.SetLayerOfSubtree(view.GetLayer());
}

} // namespace game
