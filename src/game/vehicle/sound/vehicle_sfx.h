#pragma once

#include "engine/audio/audio_source.h"
#include "game/vehicle/controller/vehicle_controller.h"
#include "game/vehicle/sound/vehicle_sounds_db.h"

namespace game {

/// What any vehicle sounds like: tyres, pumps, landings, crashes, scraping and the horn. It stands under the root.
class VehicleSFX : public Component {
public:
    virtual void Init();

    /// A name that no shipped horn has leaves it silent.
    void SetHorn(std::string_view name);
    void PlayHorn();

    Ref<AudioSource> hornSource;
    Ref<AudioSource> suspensionLiftSource;
    Ref<AudioSource> otherEffectsSource;

protected:
    static const VehicleSoundsDB& Sounds();
    AudioSource& AddSource(std::string_view mixerGroup, VehicleSoundsDB::Clip loop = nullptr);
    /// Keeps a loop playing for as long as it can be heard.
    static void SetLoop(AudioSource& source, float volume, float pitch);

    void Update() override;

    Ref<VehicleController> vehicle;

private:
    void FixedUpdate() override;

    void UpdateLanding();
    void UpdatePump();
    void UpdateGroundSound(AudioSource& source, const VehicleSoundsDB::GroundSound& sound, bool isPaved);
    void PlayCollision(VehicleController&, const Collision& collision);
    void NoteScraping(VehicleController&, const Collision& collision);
    float SpeedShare() const;

    Ref<AudioSource> pavedSource;
    Ref<AudioSource> looseSource;
    Ref<AudioSource> frictionSource;

    std::vector<float> previousSuspensionPositions;
    float previousSuspensionPositionDifference = 0;
    double lastLandingTime = -1;
    double lastCollisionTime = -1;
    double lastFrictionTime = -1;
};

} // namespace game
