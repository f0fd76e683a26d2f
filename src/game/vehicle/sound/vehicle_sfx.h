#pragma once

#include "engine/audio/audio_source.h"
#include "game/vehicle/controller/vehicle_controller.h"
#include "game/vehicle/sound/vehicle_sounds_db.h"

namespace game {

/// What any vehicle sounds like: tyres, pumps, landings, crashes, scraping and the horn. It stands under the root.
///
/// Each frame it runs what `UpdateAction` holds; a car that lacks a source or clip for a sound simply never adds
/// that sound's update.
class VehicleSFX : public Component {
public:
    virtual void Init();

    /// A name that no shipped horn has leaves it silent.
    void SetHorn(std::string_view name);
    void PlayHorn();

    /// Notes the wheel that has been highest off the ground since the last landing.
    void SetMaxReachedWheelHeight();
    void ResetMaxReachedWheelHeight();
    void InitHydraulicsSFX();

    Ref<AudioSource> hornSource;
    Ref<AudioSource> suspensionLiftSource;
    Ref<AudioSource> otherEffectsSource; ///< one-shots

    // Landings: metres that a wheel had risen before it came down
    float mediumReachedWheelHeight = 0.4f;
    float highReachedWheelHeight = 0.8f;
    double minTimeBetweenSuspensionSounds = 0.2; ///< seconds, for each clip

    double minTimeBetweenCollisions = 0.1;
    float defaultMagnitudeDivider = 20; ///< m/s at which an impact without a range of its own is loudest
    float playFrictionTime = 0.5f;      ///< seconds over which scraping dies away after the last contact

    Event<> UpdateAction;

protected:
    static const VehicleSoundsDB& Sounds();
    AudioSource& AddSource(std::string_view mixerGroup, VehicleSoundsDB::Clip loop = nullptr);
    /// Keeps a loop playing for as long as it can be heard.
    static void SetLoop(AudioSource& source, float volume, float pitch);
    /// How loud the rolling and scraping are at this speed, 0 to 1.
    float SpeedShare() const;

    Ref<VehicleController> vehicle;

private:
    /// The tyres on one kind of ground, once a wheel has touched it.
    struct WheelSound {
        const VehicleSoundsDB::GroundSound* sound = nullptr;
        Ref<AudioSource> source;
        float slip = 0;
        int wheelsCount = 0;
    };

    struct FrictionSound {
        Ref<AudioSource> source;
        double lastContactTime = 0;
    };

    void Update() override { UpdateAction.Raise(); }
    void FixedUpdate() override;

    void UpdateLanding();
    void UpdatePump();
    void UpdateWheelSounds();
    void UpdateFrictionSounds();
    void PlayCollision(VehicleController&, const Collision& collision);
    void PlayFriction(VehicleController&, const Collision& collision);
    float Magnitude(const Collision& collision) const;

    std::vector<VehicleSoundsDB::Clip> frontWheelHydraulicSFX, rearWheelHydraulicSFX;
    std::map<GroundType, WheelSound> wheelSounds;
    std::map<const AudioClip*, FrictionSound> frictionSounds;
    VehicleSoundsDB::Clip currentFrictionClip;

    std::map<const AudioClip*, double> lastPlaySoundTime;
    float maxReachedWheelHeight = 0;
    Ref<Wheel> maxWheel;
    std::vector<float> previousSuspensionPositions;
    float previousSuspensionPositionDifference = 0;
    double lastCollisionTime = -1;
};

} // namespace game
