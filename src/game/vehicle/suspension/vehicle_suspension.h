#pragma once

#include "game/vehicle/suspension/back_top_suspension.h"
#include "game/vehicle/suspension/base_suspension_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

class MyVehicleController;
class WheelsAngle;

/// The root of a car's running gear. It binds each wheel to its hydraulics, and passes every change that is asked
/// for an axle on to the wheels, controllers and joints that it concerns.
class VehicleSuspension : public Component {
public:
    static constexpr char address[] = "NewWheelBravikSuspension";

    void Init(bool isControllable, Node& vehicleTransform);
    // The steps of `Init`
    void InitSuspensions();
    void SetIsControllableAndInitInputs(bool isControllable);
    /// Sorts `suspensions` into the front and the back axle.
    void RefreshSuspensionsList();
    std::span<const Ref<BaseSuspensionController>> FrontSuspension() const { return frontSuspension; }
    std::span<const Ref<BaseSuspensionController>> BackSuspension() const { return backSuspension; }

    // A spring or damper of 0 keeps the one that is there.
    void ChangeSuspensionSpring(AxisPosition axle, float value);
    void ChangeSuspensionDamper(AxisPosition axle, float value);
    /// Metres on top of the stock travel.
    void ChangeSuspensionDistance(AxisPosition axle, float value, bool showChanges);
    /// Fractions of travel for a lifted and a dropped wheel of that axle, 0 being fully extended. Ignored unless the
    /// dropped one is below the lifted one, as in a build that has none.
    void SetLiftLimits(AxisPosition axle, float up, float down);
    void ChangeFrontSuspensionLiftSpeed(float liftSpeed);
    void ChangeBackSuspensionLiftSpeed(float liftSpeed);
    void SetCamber(AxisPosition axle, float degrees);
    void SetAdaptiveCamberValue(int degrees);
    void ChangeWheelsDrive(AxisPosition wheelsDrive, MyVehicleController& vehicleController);

    // Where the top of an axle's travel is, in metres from the car's origin. A width is half the track.
    void ChangeWheelbaseWidth(float width, AxisPosition axle);
    void ChangeWheelbaseLenghtAndHeight(AxisPosition axle, float length, float height);
    // The same under a slider
    void ChangeWheelbaseWidthPreview(AxisPosition axle, float width);
    void ChangeWheelbaseLenghPreview(AxisPosition axle, float length);
    void ChangeWheelbaseHeightPreview(AxisPosition axle, float height);
    void SuspensionCopyWheelCollidersPositions();

    void SetSuspensionJointsPositions(std::span<const SuspensionJointPosition> jointsPositions);
    void SetSuspensionJointsWidth(SuspensionJointType jointType, float width);
    void SetSuspensionJointsHeight(SuspensionJointType jointType, float height);
    void SetSuspensionJointLength(SuspensionJointType jointType, float length);

    /// Puts copies of `newRim` on one axle, or on both.
    void SetNewRims(const Node& newRim, std::optional<AxisPosition> position = {});
    std::vector<Ref<RimSettings>> GetWheels() const;
    /// The geometry of each wheel that has been set up, in the order of `wheels`. Only for the moment.
    std::vector<std::reference_wrapper<WheelTuning>> GetWheelsView() const;
    std::vector<Ref<MeshRenderer>> GetSuspensionMeshes(SuspensionParts partType) const;

    void ShowLiftUpLimits();
    /// The rear rises slowly while the front settles.
    void PlayAnimationHoppingPose();

    std::vector<Ref<Wheel>> wheels;                         ///< front left, front right, rear left, rear right
    std::vector<Ref<BaseSuspensionController>> suspensions; ///< likewise
    Ref<WheelsAngle> twistAngles;
    Ref<Node> axleRearWheelHolderLeft;
    Ref<Node> axleRearWheelHolderRight;
    std::vector<Ref<BackTopSuspension>> rearTopSuspensionList;
    Vec3 frontSuspensionOffset; ///< from a front wheel's collider to its controller, on the right side
    bool withColliderOffset = false;

private:
    std::vector<Ref<BaseSuspensionController>> frontSuspension;
    std::vector<Ref<BaseSuspensionController>> backSuspension;

    Ref<Wheel> FindWheel(AxisPosition axle, WheelSide side) const;
    void SetSuspension(BaseSuspensionController& controller);
    void UpdateRearWheelsWidthPositionsOnAxle(float width);
};

} // namespace game
