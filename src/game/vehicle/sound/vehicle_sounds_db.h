#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/scene/layers.h"
#include "game/prelude.h"
#include "game/vehicle/ground/ground_config.h"

namespace game {

/// The clips of all cars. They stay loaded, so that a new car costs no decoding.
struct VehicleSoundsDB {
    using Clip = std::shared_ptr<const AudioClip>;

    /// What the tyres sound like on one kind of ground.
    struct GroundSound {
        GroundType groundType = GroundType::Default;
        Clip idleGroundClip; ///< rolling
        Clip slipGroundClip; ///< squealing or spraying
    };

    /// A clip for what a car strikes or scrapes: on these layers, from `minMagnitudeCollision` m/s up to (but not
    /// including) `maxMagnitudeCollision`, at which it is loudest. Without an upper bound the loudness goes by
    /// the default divider.
    struct ColissionEvent {
        Clip audioClip;
        LayerMask collisionMask = LayerMask::All();
        float minMagnitudeCollision = 0;
        float maxMagnitudeCollision = infinity;
    };

    Clip startEngine, stopEngine, turbo, turboBlowOff, boost, wind;
    std::vector<Clip> backFires;
    Clip lowSuspension, mediumSuspension, highSuspension;
    std::vector<Clip> frontWheelHydraulicSFX, rearWheelHydraulicSFX;
    std::vector<GroundSound> groundSounds; ///< the first also stands for a ground that has none of its own
    std::vector<ColissionEvent> collisionEvents;
    Clip defaultCollisionClip;
    std::vector<ColissionEvent> frictionEvents;
    Clip defaultFrictionClip;
    std::map<std::string, Clip, std::less<>> horns; ///< by the name that a build stores

    static VehicleSoundsDB Load();
};

} // namespace game
