/*
 * Forces the numbers of a car build into ranges that the game can work with, and drops null
 * entries from its lists. It changes the build in place and logs each number it had to correct, so
 * a bad build still loads with the nearest permitted values.
 */
#include "game/vehicle/factory/build_limits.h"

#include "engine/base/log.h"

namespace game {
namespace {

void Limit(std::string_view what, float min, float max, std::initializer_list<std::reference_wrapper<float>> values) {
    for (float& value : values) {
        // Asks whether the value is inside, not outside: comparisons with NaN are false, so a NaN
        // falls through to the correction.
        if (value >= min && value <= max)
            continue;
        LogError("A build's {} is out of range: {}", what, value);
        // Clamp alone can't be relied on to remove a NaN, so it becomes 0 first, which lies within
        // all the ranges below. A camber of 120 becomes 90.
        value = Clamp(std::isnan(value) ? 0 : value, min, max);
    }
}

} // namespace

void KeepWithinLimits(CarTuningData& build) {
    Limit("weight", -1'000, 10'000, {build.carWeight});
    Limit("centre of mass", -3, 3, {build.centerOfMassZLocalCoordinate});

    SuspensionSettingsData& suspension = build.suspensionSettingsData;
    Limit("track", -3, 3, {suspension.wbFront, suspension.wbBack});
    Limit("wheelbase", -6, 6, {suspension.wbLengthFront, suspension.wbLengthBack});
    Limit("wheel height", -2, 2, {suspension.wbHeightFront, suspension.wbHeightBack});
    Limit("travel", -0.35f, 3, {suspension.suspDistF, suspension.suspDistB});
    Limit("spring", 0, 1'000'000, {suspension.suspSpringF, suspension.suspSpringB});
    Limit("damper", 0, 100'000, {suspension.suspDampF, suspension.suspDampB});
    Limit("lift speed", 0, 100, {suspension.fSusSpd, suspension.bSusSpd});
    for (SuspensionJointPosition& joint : suspension.jointsPositions)
        Limit("joint", -5, 5, {joint.position.x, joint.position.y, joint.position.z});

    WheelsSettingsData& wheels = build.wheelsSettingsData;
    Limit("rim size", -infinity, 3, {wheels.rimsSize, wheels.rimsSizeB}); // far below zero it means "as by default"
    Limit("rim width", -1, 10, {wheels.rimsWidthFront, wheels.rimsWidthBack});
    Limit("camber", -90, 90, {wheels.cambFront, wheels.cambBack});

    // Removes the empty entries themselves, so the remaining ones move up and indices may change.
    std::erase(build.lightPoses, nullptr);
    if (build.paintParams)
        std::erase(*build.paintParams, nullptr);
}

} // namespace game
