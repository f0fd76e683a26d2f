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
    using Settings = VehicleSoundsDB::VehicleSettings;

    /// Its template gives it the shipped settings; a change to them counts from here.
    virtual void Init();

    /// A name that no shipped horn has leaves it silent.
    void SetHorn(std::string_view name);
    void PlayHorn();

    /// Notes the wheel that has been highest off the ground since the last landing.
    void SetMaxReachedWheelHeight();
    void ResetMaxReachedWheelHeight();
    void InitHydraulicsSFX();

    Settings settings;
    // Those that its settings give it
    Ref<AudioSource> hornSource;
    Ref<AudioSource> suspensionLiftSource;
    Ref<AudioSource> otherEffectsSource; ///< one-shots

    // Landings: metres that a wheel had risen before it came down
    float mediumReachedWheelHeight = 0.4f;
    float highReachedWheelHeight = 0.8f;

    Event<> UpdateAction;

protected:
    static const VehicleSoundsDB& Sounds();
    /// Null without settings for it.
    Ref<AudioSource> AddSource(const std::optional<VehicleSoundsDB::Source>& source);
    /// Keeps a loop playing for as long as it can be heard.
    static void SetLoop(AudioSource& source, float volume, float pitch);
    /// How loud the rolling and scraping are at this speed, 0 to 1.
    float SpeedShare() const;
    /// Plays at most once in so many seconds of game time, counted for each clip.
    void PlayOnce(const VehicleSoundsDB::Clip& clip, double gap, float volume, float pitch = 1);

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
    void PlayShards(float magnitude);
    void PlayFriction(VehicleController&, const Collision& collision);
    float Magnitude(const Collision& collision) const;

    VehicleSoundsDB::SoundSet frontWheelHydraulicSFX, rearWheelHydraulicSFX;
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
