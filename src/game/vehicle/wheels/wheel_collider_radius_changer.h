/*
 * Switches a collider between its full radius and 97% of it, one call at a time, while the wheel
 * hardly turns and its steering is above 7 and below 35. The full radius is read once, at
 * construction, so a collider that gets a new size needs a new changer.
 */
#pragma once

#include "engine/physics/wheel_collider.h"
#include "game/prelude.h"

namespace game {

/// Frees the tyre of a standing car while it is steered, by shrinking it a little in every other step.
class WheelColliderRadiusChanger {
public:
    explicit WheelColliderRadiusChanger(WheelCollider& collider)
        : wheelCollider(collider), cachedRadius(collider.radius) {}

    void TryChangeWheelColliderRadius() {
        const float steering = std::abs(wheelCollider->steerAngle);
        // Turning at 1 rpm or more, either way, puts the full radius back.
        if (std::abs(wheelCollider->Rpm()) >= MIN_RPM_FOR_RADIUS_CHANGE) {
            wheelCollider->radius = cachedRadius;
        } else if (steering > MIN_STEER_ANGLE_FOR_RADIUS_CHANGE && steering < MAX_STEER_ANGLE_FOR_RADIUS_STOP_CHANGE) {
            isRadiusChanged = !isRadiusChanged;
            // A radius of 0.4 becomes 0.388, 0.4 and 0.388 over three such calls.
            wheelCollider->radius = isRadiusChanged ? cachedRadius * CHANGE_RADIUS_PERCENTAGE : cachedRadius;
        }
    }

private:
    static constexpr float MIN_RPM_FOR_RADIUS_CHANGE = 1;
    static constexpr float MIN_STEER_ANGLE_FOR_RADIUS_CHANGE = 7;
    static constexpr float MAX_STEER_ANGLE_FOR_RADIUS_STOP_CHANGE = 35;
    static constexpr float CHANGE_RADIUS_PERCENTAGE = 0.97f;

    Ref<WheelCollider> wheelCollider;
    float cachedRadius;
    bool isRadiusChanged = false;
};

} // namespace game
