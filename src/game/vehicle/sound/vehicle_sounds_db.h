#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/json/record.h"
#include "engine/math/math.h"
#include "engine/scene/layers.h"
#include "game/prelude.h"
#include "game/vehicle/ground/ground_config.h"

namespace game {

/// One of a car's sound sources: the mixer group that it plays through and, for a loop, its clip. A car without the
/// source goes without the sounds that need it.
struct VehicleSoundSource {
    AssetRef<AudioClip> clip;
    std::string group = "Master/VehicleSounds";

    void Describe(Fields& fields);
};

/// What cars sound like, as content/vehicle/sounds.json sets it. The clips stay loaded, so that a new car costs no
/// decoding.
struct VehicleSoundsDB {
    using Clip = std::shared_ptr<const AudioClip>;
    using ClipRef = AssetRef<AudioClip>;

    using Source = VehicleSoundSource;

    /// Clips of which one is picked at random, at a volume picked within a range.
    struct SoundSet {
        std::vector<ClipRef> clips;
        float minVolume = 1;
        float maxVolume = 1;

        void Describe(Fields& fields);
    };

    /// What the tyres sound like on one kind of ground.
    struct GroundSound {
        GroundType groundType = GroundType::Default;
        ClipRef idleGroundClip; ///< rolling
        ClipRef slipGroundClip; ///< squealing or spraying

        void Describe(Fields& fields);
    };

    /// A clip for what a car strikes or scrapes: on these layers, from `minMagnitudeCollision` m/s up to (but not
    /// including) `maxMagnitudeCollision`, at which it is loudest. Without an upper bound the loudness goes by
    /// the default divider.
    struct ColissionEvent {
        ClipRef audioClip;
        LayerMask collisionMask = LayerMask::All();
        float minMagnitudeCollision = 0;
        float maxMagnitudeCollision = infinity;

        void Describe(Fields& fields);
    };

    /// What any vehicle sounds like: landings, pumps, tyres, impacts, scraping and the horn.
    struct VehicleSettings {
        // Thuds: by how high the wheel had risen before it came down, or else by how hard the spring was struck
        float lowSuspensionForce = 0.2f;
        ClipRef lowSuspensionClip;
        float mediumSuspensionForce = 0.4f;
        ClipRef mediumSuspensionClip;
        float highSuspensionForce = 0.6f;
        ClipRef highSuspensionClip;
        double minTimeBetweenSuspensionSounds = 0.2; ///< seconds, for each clip

        std::optional<Source> suspensionLiftSource;
        SoundSet frontWheelHydraulicSFX;
        SoundSet rearWheelHydraulicSFX;

        std::optional<Source> wheelsEffectSourceRef;
        std::vector<GroundSound> groundSounds; ///< the first also stands for a ground that has none of its own

        double minTimeBetweenCollisions = 0.1; ///< seconds of game time
        float defaultMagnitudeDivider = 20;    ///< m/s at which an impact without a range of its own is loudest
        ClipRef defaultCollisionClip;
        std::vector<ColissionEvent> collisionEvents; ///< the first that fits is played

        std::optional<Source> frictionEffectSourceRef;
        float playFrictionTime = 0.5f; ///< seconds over which scraping dies away after the last contact
        ClipRef defaultFrictionClip;
        std::vector<ColissionEvent> frictionEvents;

        // Glass and chrome that rain down after an impact of at least so many m/s, each clip at most so often
        ClipRef easyShardsClip;
        ClipRef mediumShardsClip;
        ClipRef hardShardsClip;
        float easyShardsMagnitude = 9;
        float mediumShardsMagnitude = 13;
        float hardShardsMagnitude = 18;
        double minTimeBetweenShards = 0.5; ///< seconds

        std::optional<Source> otherEffectsSource; ///< one-shots
        std::optional<Source> hornSource;
        std::optional<Source> startAndStopEngineSource;

        void Describe(Fields& fields);
    };

    /// What an engine adds around itself: starter, backfire, turbo, nitro and, for the player, the wind.
    struct CarSettings {
        ClipRef startEngineClip;
        ClipRef stopEngineClip;

        std::optional<Source> turboSource;
        ClipRef turboBlowOffClip;
        float maxBlowOffVolume = 0.7f;
        double minTimeBetweenBlowOffSounds = 1; ///< seconds of real time
        float maxTurboVolume = 0.35f;
        float minTurboPith = 0.6f;
        float maxTurboPith = 1.5f;

        std::optional<Source> boostSource;
        std::vector<ClipRef> backFireClips;

        std::optional<Source> speedWindSource;
        // m/s, and the pitch over that speed
        float windSoundStartSpeed = 12;
        float windSoundMaxSpeed = 50;
        float windSoundStartPitch = 0.7f;
        float windSoundMaxPitch = 1.4f;

        void Describe(Fields& fields);
    };

    VehicleSettings vehicleSFX;
    CarSettings carSFX;
    std::map<std::string, Clip, std::less<>> horns; ///< by the name that a build stores; every clip of the folder

    static VehicleSoundsDB Load();
    void Describe(Fields& fields);
};

} // namespace game
