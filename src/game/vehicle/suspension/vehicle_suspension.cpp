/*
 * Spreads each change asked for an axle over the car's wheels, suspension controllers and rear
 * joint rigs. `Init` pairs every controller with the wheel on its own axle and side, hands the two
 * rear wheels to `twistAngles` and only then sets up input. The wheels must have run their own
 * `Init` before geometry or rims are changed, since it makes their `tuning`. Lift speeds and the
 * hopping pose go through two lists sorted by axle, which stay empty until
 * `RefreshSuspensionsList` has run and go stale when `suspensions` changes.
 */
#include "game/vehicle/suspension/vehicle_suspension.h"

#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/suspension/wheels_angle.h"
#include "game/vehicle/wheels/rim_settings.h"

namespace game {

using enum AxisPosition;

void VehicleSuspension::Init(bool isControllable, Node& vehicleTransform) {
    InitSuspensions();
    twistAngles->Init(FindWheel(BACK, WheelSide::LEFT), FindWheel(BACK, WheelSide::RIGHT), vehicleTransform);
    SetIsControllableAndInitInputs(isControllable);
}

// `SetSuspension` puts the side in front of the node's name, so each further run would lengthen
// the name.
void VehicleSuspension::InitSuspensions() {
    for (const auto& controller : suspensions)
        SetSuspension(*controller);
}

void VehicleSuspension::SetIsControllableAndInitInputs(bool isControllable) {
    for (const auto& controller : suspensions) {
        controller->SetIsControlable(isControllable);
        controller->ListenInputEvents();
    }
}

// Both lists start as full copies and lose what is not theirs, so a controller on neither axle
// ends up in neither list.
void VehicleSuspension::RefreshSuspensionsList() {
    frontSuspension = backSuspension = suspensions;
    std::erase_if(frontSuspension, [](const auto& controller) { return controller->axisPosition != FRONT; });
    std::erase_if(backSuspension, [](const auto& controller) { return controller->axisPosition != BACK; });
}

void VehicleSuspension::ChangeSuspensionSpring(AxisPosition axle, float value) {
    if (value != 0)
        for (const auto& controller : suspensions)
            controller->SetSpring(axle, value);
}

void VehicleSuspension::ChangeSuspensionDamper(AxisPosition axle, float value) {
    if (value != 0)
        for (const auto& controller : suspensions)
            controller->SetDamper(axle, value);
}

// Unlike a spring or damper, an offset of 0 is passed on, as it takes the axle back to its stock
// travel.
void VehicleSuspension::ChangeSuspensionDistance(AxisPosition axle, float value, bool showChanges) {
    for (const auto& controller : suspensions)
        controller->SetSuspensionDistanceOffset(axle, value);
    if (showChanges)
        ShowLiftUpLimits();
}

void VehicleSuspension::SetLiftLimits(AxisPosition axle, float up, float down) {
    up = Clamp01(up);
    down = Clamp01(down);
    // Tested after clamping, so limits of 1.2 and 1.5 both become 1 and are dropped, while -0.2
    // and 0.6 are kept as 0 and 0.6.
    if (down <= up)
        return;
    for (const auto& controller : suspensions) {
        if (!controller->CompareAxisPosition(axle))
            continue;
        controller->data.defaultMinSpringTarget = up;
        controller->data.defaultMaxSpringTarget = down;
        // The present target may lie outside the new limits, so it is put through them once they
        // are stored.
        controller->SetSuspensionTarget(controller->WithinLimits(controller->GetSuspensionTarget()));
    }
}

void VehicleSuspension::ChangeFrontSuspensionLiftSpeed(float liftSpeed) {
    for (const auto& controller : frontSuspension)
        controller->SetFrontSuspensionLiftSpeed(liftSpeed);
}

void VehicleSuspension::ChangeBackSuspensionLiftSpeed(float liftSpeed) {
    for (const auto& controller : backSuspension)
        controller->SetBackSuspensionLiftSpeed(liftSpeed);
}

void VehicleSuspension::SetCamber(AxisPosition axle, float degrees) {
    // An exact match: `ALL` does not stand for both axles here, as it does in `ChangeWheelsDrive`.
    for (const auto& wheel : wheels)
        if (wheel->axisPosition == axle)
            wheel->SetCamber(degrees);
}

void VehicleSuspension::SetAdaptiveCamberValue(int degrees) {
    for (WheelTuning& view : GetWheelsView())
        view.SetAdaptiveCamber(degrees);
}

// A reference dangles once its wheel is gone or its `tuning` is made anew. A wheel without one is
// left out, so an index here need not match `wheels`.
std::vector<std::reference_wrapper<WheelTuning>> VehicleSuspension::GetWheelsView() const {
    std::vector<std::reference_wrapper<WheelTuning>> views;
    for (const Ref<Wheel>& wheel : wheels)
        if (wheel->tuning)
            views.emplace_back(*wheel->tuning);
    return views;
}

void VehicleSuspension::ChangeWheelsDrive(AxisPosition wheelsDrive, MyVehicleController& vehicleController) {
    // `Wheel::SetMotorTorque` goes by this flag, so it is set on each wheel, to false as well,
    // before the controller is given the list.
    for (const auto& wheel : wheels)
        wheel->driveWheel = wheelsDrive == ALL ? wheel->axisPosition != NONE : wheel->axisPosition == wheelsDrive;
    vehicleController.SetWheelsDrive(wheels);
}

void VehicleSuspension::ChangeWheelbaseWidth(float width, AxisPosition axle) {
    for (const auto& wheel : wheels)
        wheel->tuning->SetWheelBaseWidth(axle, width);
    // The rear holders take the width with either sign: 0.75 puts them at -0.75 and 0.75, a track
    // of 1.5 m.
    if (axle == BACK)
        UpdateRearWheelsWidthPositionsOnAxle(width);
    for (const auto& controller : suspensions)
        controller->SetWheelBaseWidth(axle, width);
}

void VehicleSuspension::ChangeWheelbaseLenghtAndHeight(AxisPosition axle, float length, float height) {
    for (const auto& wheel : wheels) {
        wheel->tuning->SetWheelBaseLength(axle, length);
        wheel->tuning->SetWheelBaseHeight(axle, height);
    }
    // The copy works on the front axle whatever was changed, so a rear change has no need of it.
    if (axle == FRONT)
        SuspensionCopyWheelCollidersPositions();
}

void VehicleSuspension::ChangeWheelbaseWidthPreview(AxisPosition axle, float width) {
    if (axle == FRONT || axle == BACK)
        ChangeWheelbaseWidth(width, axle);
    SuspensionCopyWheelCollidersPositions();
}

void VehicleSuspension::ChangeWheelbaseLenghPreview(AxisPosition axle, float length) {
    for (const auto& wheel : wheels)
        wheel->tuning->SetWheelBaseLength(axle, length);
    SuspensionCopyWheelCollidersPositions();
}

void VehicleSuspension::ChangeWheelbaseHeightPreview(AxisPosition axle, float height) {
    if (axle != FRONT && axle != BACK)
        return;
    for (const auto& wheel : wheels)
        wheel->tuning->SetWheelBaseHeight(axle, height);
    // The controllers get the height for the front alone; for the rear they are given 0, while the
    // rear wheels' tuning takes the real height.
    for (const auto& controller : suspensions)
        controller->SetWheelBaseHeight(axle, axle == FRONT ? height : 0);
}

void VehicleSuspension::SuspensionCopyWheelCollidersPositions() {
    for (const auto& controller : suspensions)
        controller->CopyWheelColliderPositions(FRONT, frontSuspensionOffset, withColliderOffset);
}

void VehicleSuspension::SetSuspensionJointsPositions(std::span<const SuspensionJointPosition> jointsPositions) {
    for (const auto& rig : rearTopSuspensionList)
        rig->SetJointTransformPositions(jointsPositions);
}

void VehicleSuspension::SetSuspensionJointsWidth(SuspensionJointType jointType, float width) {
    for (const auto& rig : rearTopSuspensionList)
        rig->SetJointWidth(jointType, width);
}

void VehicleSuspension::SetSuspensionJointsHeight(SuspensionJointType jointType, float height) {
    for (const auto& rig : rearTopSuspensionList)
        rig->SetJointHeight(jointType, height);
}

void VehicleSuspension::SetSuspensionJointLength(SuspensionJointType jointType, float length) {
    for (const auto& rig : rearTopSuspensionList)
        rig->SetJointLength(jointType, length);
}

void VehicleSuspension::SetNewRims(const Node& newRim, std::optional<AxisPosition> position) {
    for (const auto& wheel : wheels)
        if (wheel && (!position || wheel->axisPosition == position))
            wheel->tuning->ChangeRim(newRim);
}

std::vector<Ref<RimSettings>> VehicleSuspension::GetWheels() const {
    std::vector<Ref<RimSettings>> rims;
    for (const auto& wheel : wheels)
        rims.push_back(wheel->tuning->rimSettings);
    return rims;
}

// Controllers come first, then the rear rigs; a part that none of them has gives an empty list.
std::vector<Ref<MeshRenderer>> VehicleSuspension::GetSuspensionMeshes(SuspensionParts partType) const {
    std::vector<Ref<MeshRenderer>> meshes;
    for (const auto& controller : suspensions)
        std::ranges::copy(controller->suspensionView.GetMeshes(partType), std::back_inserter(meshes));
    for (const auto& rig : rearTopSuspensionList)
        std::ranges::copy(rig->suspensionView.GetMeshes(partType), std::back_inserter(meshes));
    return meshes;
}

void VehicleSuspension::ShowLiftUpLimits() {
    for (const auto& controller : suspensions)
        controller->ShowLiftUpLimit();
}

void VehicleSuspension::PlayAnimationHoppingPose() {
    for (const auto& controller : backSuspension)
        controller->LiftUpForHopping();
    for (const auto& controller : frontSuspension)
        controller->BlowAction();
}

// Null if no wheel matches. `SetSuspension` dereferences the result, so `wheels` must be filled
// beforehand, with one for each controller's axle and side.
Ref<Wheel> VehicleSuspension::FindWheel(AxisPosition axle, WheelSide side) const {
    const auto found = std::ranges::find_if(
        wheels, [&](const auto& wheel) { return wheel->axisPosition == axle && wheel->side == side; });
    return found != wheels.end() ? *found : nullptr;
}

void VehicleSuspension::SetSuspension(BaseSuspensionController& controller) {
    Node& node = controller.GetNode();
    // The side comes from the node's place under its parent: -0.7 is left, 0.7 is right, and
    // exactly 0 counts as right.
    const WheelSide side = node.LocalPosition().x < 0 ? WheelSide::LEFT : WheelSide::RIGHT;
    node.name = EnumName(side) + "-" + node.name;
    controller.Init(*FindWheel(controller.axisPosition, side), controller.axisPosition, side);
}

void VehicleSuspension::UpdateRearWheelsWidthPositionsOnAxle(float width) {
    axleRearWheelHolderLeft->SetLocalPosition({-width, 0, 0});
    axleRearWheelHolderRight->SetLocalPosition({width, 0, 0});
}

} // namespace game
