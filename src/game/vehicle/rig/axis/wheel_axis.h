#pragma once

#include "engine/physics/wheel_collider.h"
#include "game/core/records/build/axes.h"
#include "game/vehicle/wheels/rim_settings.h"
#include "game/vehicle/wheels/tire_settings.h"

namespace game {

enum class WheelPosition { NONE, FRONT, BACK };
enum class WheelsDriveEnum { RearDrive, FrontDrive, AllDrive };

/// The role of a wheel in an axis rig.
struct BaseWheelData {
    void ChangeWheelDrive(WheelsDriveEnum wheelDrive);

    bool drive = false;
    WheelSide side = WheelSide::NONE;
    WheelPosition sidePos = WheelPosition::NONE;
    Vec3 wheelPosition; ///< in the world
};

/// A wheel for rigs that pose their models themselves: it knows where the wheel is and how it stands, and puts that
/// on whichever model it is given.
class WheelAxis : public Component {
public:
    float CamberWithOffset() const { return camber + camberSuspensionOffset; }
    float SteerOffset() const;
    Vec3 GetWheelWorldPositionWithOffset() const { return wheelData.wheelPosition + positionOffset; }
    /// Of the collider, while it has no tyre.
    Vec3 GetTirePosition() const { return (tire ? tire->GetNode() : wheelCollider->GetNode()).Position(); }
    float GetColliderRpm() const { return wheelCollider->Rpm(); }
    /// Into [-180, 180].
    static float NormalizeAngle(float angle) { return DeltaAngle(0, angle); }

    void SetWheelModelSteeringKnuckleRotationAndPosition(Node& model, bool inverse) const;
    void SetWheelModelOnlySteerAndCamberRotation(Node& model, bool inverse) const;
    void SetWheelModelLocalPosition(Node& model) const { model.SetPosition(GetWheelWorldPositionWithOffset()); }
    void SetRpmRotation(Node& model) const { model.SetLocalEulerAngles({curentRpm, 0, 0}); }
    void SetWheelModelRotation(Node& model) const { model.SetLocalEulerAngles({curentRpm, SteerOffset(), 0}); }
    void SetWheelModelOnlySteerRotation(Node& model) const { model.SetLocalEulerAngles({0, SteerOffset(), 0}); }
    /// The model also swings like a pendulum as the car gains and loses speed.
    void SetWheelModelOnlySteerRotation(Node& model, float damping, float sensitivity);

    void ChangeRim(const Node& rimTemplate);
    void SetNewTire(TireSettings& newTire);
    void ChangeWidth(float value);
    void SetRadius(float value);

    Ref<WheelCollider> wheelCollider;
    Ref<RimSettings> wheel;
    Ref<TireSettings> tire;
    Ref<Node> viewParrent;
    BaseWheelData wheelData;
    Vec3 positionOffset;

    // In degrees
    float camber = 0;
    float camberSuspensionOffset = 0;
    float toe = 0;
    float steerOffset = 0;
    float curentRpm = 0; ///< how far it has spun
    float maxPendulumAngle = 45;
    bool isUppdateSteerOnWheelCollider = false; ///< leaves out the collider's own steering
    bool reverseSteer = false;

private:
    void SetWidthAndRadius();

    Vec3 defaultTireScale{1};
    float width = 1;
    float radius = 0;
    float lastVelocity = 0;
    float pendulumAngle = 0;
};

} // namespace game
