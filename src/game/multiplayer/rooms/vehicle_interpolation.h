#pragma once

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CarSettings;

struct VehicleInterpolationSettings {
    float moveLerpFactor = 5;     ///< position pull, per second
    float rotateLerpFactor = 5;   ///< rotation pull, per second
    float velocityLerpFactor = 5; ///< velocity blend, per second
    /// On squared distance (m²), on speed (m/s), and times the rotation factor on squared angles (degrees²).
    float thresholdInterpolationBySpeed = 5;
    float teleportSquareMagnitudeTrigger = 10; ///< m²; 0 or less never teleports
};

/// Keeps another player's car near the pose its owner streamed. The car is a full physics car driven by the
/// streamed inputs; between packets this blends its velocities toward the streamed ones, pulls it toward the streamed
/// pose at a rate that grows with its speed, and teleports it only when it is far off. It does nothing until the
/// first packet, so a car that has just been spawned stays where it was put.
class VehicleInterpolationStrategy {
public:
    static constexpr double staleAfter = 0.6; ///< seconds without a packet, after which it coasts
    static constexpr float thresholdRotationFactor = 2;
    /// The fastest a pull moves the car beyond its own motion: a share of its speed, and a little at a standstill.
    static constexpr float maxPullShareOfSpeed = 0.25f;
    static constexpr float leastPull = 0.5f; ///< m/s

    void Init(const VehicleInterpolationSettings& settings, const CarSettings& car);
    /// Stamped with the game clock.
    void AddInput(Vec3 position, Quat rotation, Vec3 velocity, Vec3 angularVelocity);
    /// Once a frame, after every update.
    void LateUpdate(float frameTime);

    bool HasInput() const { return hasInput; }
    Vec3 TargetPosition() const { return targetPosition; }

    // Which branch ran in the last frame.
    bool teleported = false;
    bool fastSpeedLerpPos = false, slowSpeedLerpPos = false, simulationLerpPos = false;
    bool fastSpeedLerp = false, slowSpeedLerp = false, simulationLerp = false;

private:
    VehicleInterpolationSettings settings;
    Ref<Rigidbody> rb;
    bool hasInput = false;
    double receiveTime = 0;
    Vec3 targetPosition{0};
    Quat targetRotation{1, 0, 0, 0};
    Vec3 targetVelocity{0};
    Vec3 targetAngularVelocity{0};
    Vec3 pendingPull{0}; ///< velocity added for the last frame's pull
    Vec3 pendingSpin{0};
};

} // namespace game
