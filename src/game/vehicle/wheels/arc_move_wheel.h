#pragma once

#include "engine/physics/wheel_collider.h"
#include "game/core/records/build/axes.h"
#include "game/prelude.h"

namespace game {

/// Swings a front wheel on an arm as long as half the track, so that it tucks in as it rises or drops.
struct ArcMoveWheel {
    /// For the right or the left side; any other changes nothing.
    void SetWheelbaseWidth(float width, WheelSide side);
    /// Where a wheel whose centre is at `worldPosition` is seen, in its collider's space.
    Vec3 GetPositionLateUpdate(const WheelCollider& collider, Vec3 worldPosition) const;

    float armLength = 0;
    float maxLengthOnDistance = 0; ///< the fraction of travel above the collider at which the arm is level
    bool invertion = false;
};

} // namespace game
