#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Wheel;

enum class EnumMeasurementSystem { KM, Mile };

/// A body on wheels, beside its `Rigidbody`: how fast it goes, how far it slides, and what it hits.
class VehicleController : public Component, public CollisionListener {
public:
    /// In km/h or mph; negative when rolling backwards.
    float SpeedInHour() const;
    /// 1 nose first, -1 tail first, 0 when hardly moving.
    int VehicleDirection() const;
    /// Whether a camera sees the body. The answer may be half a second old.
    bool VehicleIsVisible();

    /// Whether it is sliding along what it touches, and not just leaning on it.
    bool IsScraping(const Collision& collision) const;

    /// Stands it upright, at rest, a little above where it is.
    virtual void ResetVehicle();

    // As of the latest step
    /// m/s along its forward axis.
    float CurrentSpeed() const { return currentSpeed; }
    /// Of the slide, in degrees; positive when it travels to the right of where it points.
    float VelocityAngle() const { return velocityAngle; }
    float PrevVelocityAngle() const { return prevVelocityAngle; }
    /// Whether any wheel touches the ground.
    bool VehicleIsGrounded() const { return vehicleIsGrounded; }
    const Ref<Rigidbody>& RB() const { return rb; }
    /// In its own space.
    const Bounds& GetBounds() const { return bounds; }
    /// The longest side of its bounds.
    float Size() const { return size; }
    /// Whether it is the car that this player drives.
    bool IsPlayerVehicle() const { return isPlayerVehicle; }
    void SetPlayerVehicle(bool isPlayers) { isPlayerVehicle = isPlayers; }

    std::vector<Ref<Wheel>> wheels;
    Ref<Node> com;                            ///< marks the centre of mass
    std::vector<Ref<MeshRenderer>> baseViews; ///< what counts as the body; by default its largest mesh
    EnumMeasurementSystem measurementSystem = EnumMeasurementSystem::KM;

    Event<VehicleController&, const Collision&> CollisionAction;
    Event<VehicleController&, const Collision&> CollisionStayAction;
    Event<> BeforeResetVehicleAction;
    Event<> AfterResetVehicleAction;

protected:
    void Awake() override;
    void FixedUpdate() override;

    Ref<Rigidbody> rb;
    Bounds bounds;
    float size = 0;
    bool vehicleIsGrounded = false;
    float currentSpeed = 0;
    float velocityAngle = 0;
    float prevVelocityAngle = 0;

private:
    void OnCollisionEnter(const Collision& collision) override { CollisionAction.Raise(*this, collision); }
    void OnCollisionStay(const Collision& collision) override { CollisionStayAction.Raise(*this, collision); }

    void MeasureBody();
    void AddDetectionBox();

    bool isPlayerVehicle = false;
    std::optional<double> lastCheckVisibleTime;
    bool isVisible = false;
};

} // namespace game
