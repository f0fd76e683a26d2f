#pragma once

#include "engine/math/math.h"

namespace engine {

/// A tyre's force, as a multiple of its load, over its slip: up from (0, 0) to the extremum, on to the asymptote,
/// and level from there.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.6f;
    float stiffness = 1; ///< scales the whole curve

    /// The most that the tyre can give at that slip: its peak, until the slip has passed the extremum.
    float Grip(float slip) const {
        const float sliding = InverseLerp(extremumSlip, asymptoteSlip, std::abs(slip));
        return std::max(SmoothStep(extremumValue, asymptoteValue, sliding) * stiffness, 0.0f);
    }
};

struct SuspensionSpring {
    float spring = 120'000; ///< N/m
    float damper = 2'000;   ///< N s/m
    /// Where the wheel rests under the car's weight, as a fraction of travel: 0 is fully extended, with the car
    /// high, and 1 fully compressed. A change acts at once, so a large one makes the car hop.
    float targetPosition = 0.5f;
};

/// All that can be set on a `WheelCollider`, at any time. Each value holds until it is set again; one that is not
/// finite is logged as an error and put back at the next step.
struct WheelSettings {
    Vec3 center;                      ///< the top of the travel, in the node's space
    float radius = 0.35f;             ///< m, whatever the node's scale
    float suspensionDistance = 0.35f; ///< m of travel, along the node's -Y
    SuspensionSpring suspensionSpring;
    float mass = 20;           ///< kg; only resists spinning
    float dampingRate = 0.25f; ///< N m of drag for each radian a second of spin
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};

    float motorTorque = 0; ///< N m; positive drives forward
    float brakeTorque = 0; ///< N m
    float steerAngle = 0;  ///< degrees; positive steers right
};

} // namespace engine
