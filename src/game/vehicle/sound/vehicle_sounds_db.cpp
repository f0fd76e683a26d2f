#include "game/vehicle/sound/vehicle_sounds_db.h"

#include "engine/assets/assets.h"
#include "game/core/layers.h"

namespace game {

VehicleSoundsDB VehicleSoundsDB::Load() {
    const auto clip = [](const std::string& name) { return Assets::Require<AudioClip>("Sounds/Vehicle/" + name); };
    const Clip rolling = clip("Rolling");
    const Clip gravel = clip("Gravel");
    const Clip crash = clip("Crash");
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
        .groundSounds =
            {
                {GroundType::Asphalt, rolling, clip("Squeal")},
                {GroundType::Ground, gravel, gravel},
                {GroundType::Sand, gravel, gravel},
                {GroundType::Gravel, gravel, gravel},
                {GroundType::Dirt, gravel, gravel},
                {GroundType::Desert, gravel, gravel},
            },
        .collisionEvents =
            {
                {clip("CarHit"), {layers::car, layers::wheel, layers::player}, 0, 9},
                {crash, {layers::car, layers::wheel, layers::player}, 9},
                {clip("Bump"), LayerMask::All(), 0, 7},
                {crash, LayerMask::All(), 7},
            },
        .defaultCollisionClip = crash,
        .frictionEvents = {{clip("Grind"), {layers::car, layers::wheel, layers::player}}},
        .defaultFrictionClip = clip("Scrape"),
    };
    constexpr std::string_view hornFolder = "HornSounds/";
    for (const std::string& address : Assets::List<AudioClip>(hornFolder))
        sounds.horns[address.substr(hornFolder.size())] = Assets::Load<AudioClip>(address);
    return sounds;
}

} // namespace game
