#pragma once

#include "engine/audio/audio_clip.h"
#include "game/prelude.h"
#include "game/vehicle/ground/ground_config.h"

namespace game {

/// The clips of all cars. They stay loaded, so that a new car costs no decoding.
struct VehicleSoundsDB {
    using Clip = std::shared_ptr<const AudioClip>;

    struct GroundSound {
        Clip idleGroundClip;
        Clip slipGroundClip;
    };

    /// Impacts up to `maxMagnitudeCollision` m/s, at which it is loudest.
    struct ColissionEvent {
        Clip audioClip;
        float maxMagnitudeCollision = 0;
    };

    Clip startEngine, stopEngine, turbo, turboBlowOff, boost, wind;
    std::vector<Clip> backFires;
    Clip mediumSuspension, highSuspension;
    std::vector<Clip> frontWheelHydraulicSFX, rearWheelHydraulicSFX;
    GroundSound paved, loose;
    std::vector<ColissionEvent> collisionEvents; ///< the gentlest first; the last also takes all beyond it
    Clip friction;
    std::map<std::string, Clip, std::less<>> horns; ///< by the name that a build stores

    static VehicleSoundsDB Load();
};

} // namespace game
