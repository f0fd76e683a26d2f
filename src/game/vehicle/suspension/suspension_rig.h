#pragma once

#include "engine/math/math_json.h"
#include "engine/physics/wheel_settings.h"
#include "game/prelude.h"

namespace game {

/// The running gear that all cars share, from which the template at `VehicleSuspension::address` is built.
struct SuspensionRigDB {
    struct Axle {
        float spring = 0;         ///< N/m
        float damper = 0;         ///< N s/m
        float maxBrakeTorque = 0; ///< N m, for each wheel
        float brakeSpeed = 2;     ///< the rate, a second, at which the brake takes hold
        float antiRollBar = 0;
        float steerPercent = 0;  ///< of the steering angle, -1 to 1
        bool driveWheel = false; ///< until a build chooses which axle is driven
        bool handBrakeWheel = false;
        float maxSuspensionWheelAngle = 0; ///< degrees that the wheel leans at the ends of its travel
        bool dependentSuspension = false;  ///< it leans with the other wheel, as on a beam axle
        float sideGrip = 0;                ///< at its best, as a multiple of the load

        void Describe(Fields& fields);
    };

    /// Both ends are measured from a right wheel's centre: `body` at full compression, `hub` as it moves.
    struct Link {
        std::string part;
        Vec3 body;
        Vec3 hub;

        void Describe(Fields& fields);
    };

    struct Links {
        std::vector<Link> front;
        std::vector<Link> rear;
        std::vector<Link> rearAxle; ///< measured from its middle

        void Describe(Fields& fields);
    };

    Axle front;
    Axle rear;
    float forwardGrip = 0;
    float rollingDrag = 0; ///< N m for each radian a second; it also stands for the air
    Links links;

    static SuspensionRigDB Load();
    void Describe(Fields& fields);
};

} // namespace game
