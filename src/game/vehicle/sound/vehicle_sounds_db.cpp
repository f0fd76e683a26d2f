#include "game/vehicle/sound/vehicle_sounds_db.h"

#include "engine/assets/assets.h"

namespace game {

VehicleSoundsDB VehicleSoundsDB::Load() {
    const auto clip = [](const std::string& name) { return Assets::Require<AudioClip>("Sounds/Vehicle/" + name); };
    VehicleSoundsDB sounds{
        .startEngine = clip("Starter"),
        .stopEngine = clip("Stop"),
        .turbo = clip("Turbo"),
        .turboBlowOff = clip("BlowOff"),
        .boost = clip("Nitro"),
        .wind = clip("Wind"),
        .backFires = {clip("Backfire1"), clip("Backfire2")},
        .mediumSuspension = clip("Landing"),
        .highSuspension = clip("HardLanding"),
        .frontWheelHydraulicSFX = {clip("FrontPump")},
        .rearWheelHydraulicSFX = {clip("RearPump")},
        .paved = {clip("Rolling"), clip("Squeal")},
        .loose = {clip("Gravel"), clip("Gravel")},
        .collisionEvents = {{clip("Bump"), 7}, {clip("Crash"), 20}},
        .friction = clip("Scrape"),
    };
    constexpr std::string_view hornFolder = "HornSounds/";
    for (const std::string& address : Assets::List<AudioClip>(hornFolder))
        sounds.horns[address.substr(hornFolder.size())] = Assets::Load<AudioClip>(address);
    return sounds;
}

} // namespace game
