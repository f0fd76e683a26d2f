/*
 * Fills the table of vehicle sounds from JSON and adds the horn clips found among the assets. Each
 * Describe ties a JSON key to a field, and the nested records bring their own Describe, so the
 * whole tree hangs from VehicleSoundsDB::Describe. Load keeps a fixed order: it names the layers,
 * reads the content, and only then fills the horn map, which would otherwise have no table to go
 * into.
 */
#include "game/vehicle/sound/vehicle_sounds_db.h"

#include "engine/assets/assets.h"
#include "engine/base/json/content.h"
#include "game/core/layers.h"

namespace game {

void VehicleSoundSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("group", group);
}

void VehicleSoundsDB::SoundSet::Describe(Fields& fields) {
    // The keys do not share one letter case: these start in lower case, those of the ground and
    // collision records in upper case. Take a key's spelling from the content, not from its
    // neighbours.
    fields("clips", clips);
    fields("minVolume", minVolume);
    fields("maxVolume", maxVolume);
}

void VehicleSoundsDB::GroundSound::Describe(Fields& fields) {
    fields("GroundType", groundType);
    fields("IdleGroundClip", idleGroundClip);
    fields("SlipGroundClip", slipGroundClip);
}

void VehicleSoundsDB::ColissionEvent::Describe(Fields& fields) {
    fields("AudioClip", audioClip);
    fields("CollisionMask", collisionMask);
    fields("MinMagnitudeCollision", minMagnitudeCollision);
    fields("MaxMagnitudeCollision", maxMagnitudeCollision);
}

void VehicleSoundsDB::VehicleSettings::Describe(Fields& fields) {
    fields("LowSuspensionForce", lowSuspensionForce);
    fields("LowSuspensionClip", lowSuspensionClip);
    fields("MediumSuspensionForce", mediumSuspensionForce);
    fields("MediumSuspensionClip", mediumSuspensionClip);
    fields("HighSuspensionForce", highSuspensionForce);
    fields("HighSuspensionClip", highSuspensionClip);
    fields("MinTimeBetweenSuspensionSounds", minTimeBetweenSuspensionSounds);
    fields("SuspensionLiftSource", suspensionLiftSource);
    fields("FrontWheelHydraulicSFX", frontWheelHydraulicSFX);
    fields("RearWheelHydraulicSFX", rearWheelHydraulicSFX);
    fields("WheelsEffectSourceRef", wheelsEffectSourceRef);
    fields("GroundSounds", groundSounds);
    fields("MinTimeBetweenCollisions", minTimeBetweenCollisions);
    fields("DefaultMagnitudeDivider", defaultMagnitudeDivider);
    fields("DefaultCollisionClip", defaultCollisionClip);
    fields("CollisionEvents", collisionEvents);
    fields("FrictionEffectSourceRef", frictionEffectSourceRef);
    fields("PlayFrictionTime", playFrictionTime);
    fields("DefaultFrictionClip", defaultFrictionClip);
    fields("FrictionEvents", frictionEvents);
    fields("EasyShardsClip", easyShardsClip);
    fields("MediumShardsClip", mediumShardsClip);
    fields("HardShardsClip", hardShardsClip);
    // The clips above and the magnitudes here are matched by name alone, so a further grade of
    // shards needs both a clip key and a magnitude key.
    fields("easyShardsMagnitude", easyShardsMagnitude);
    fields("mediumShardsMagnitude", mediumShardsMagnitude);
    fields("hardShardsMagnitude", hardShardsMagnitude);
    fields("minTimeBetweenShards", minTimeBetweenShards);
    fields("OtherEffectsSource", otherEffectsSource);
    fields("hornSource", hornSource);
    fields("StartAndStopEngineSource", startAndStopEngineSource);
}

void VehicleSoundsDB::CarSettings::Describe(Fields& fields) {
    fields("StartEngineClip", startEngineClip);
    fields("StopEngineClip", stopEngineClip);
    fields("TurboSource", turboSource);
    fields("TurboBlowOffClip", turboBlowOffClip);
    fields("MaxBlowOffVolume", maxBlowOffVolume);
    fields("MinTimeBetweenBlowOffSounds", minTimeBetweenBlowOffSounds);
    fields("MaxTurboVolume", maxTurboVolume);
    // The key is a string of its own: renaming the field leaves the content untouched, while
    // renaming the key means editing the JSON too.
    fields("MinTurboPith", minTurboPith);
    fields("MaxTurboPith", maxTurboPith);
    fields("BoostSource", boostSource);
    fields("BackFireClips", backFireClips);
    fields("SpeedWindSource", speedWindSource);
    fields("WindSoundStartSpeed", windSoundStartSpeed);
    fields("WindSoundMaxSpeed", windSoundMaxSpeed);
    fields("WindSoundStartPitch", windSoundStartPitch);
    fields("WindSoundMaxPitch", windSoundMaxPitch);
}

// The horns have no key here, because they come from the asset folder. A new horn therefore needs
// a clip in that folder and no entry in the JSON.
void VehicleSoundsDB::Describe(Fields& fields) {
    fields("VehicleSFX", vehicleSFX);
    fields("CarSFX", carSFX);
}

VehicleSoundsDB VehicleSoundsDB::Load() {
    NameLayers(); // which the events name
    VehicleSoundsDB sounds = ReadContent<VehicleSoundsDB>("vehicle/sounds.json");
    constexpr std::string_view hornFolder = "HornSounds/";
    // The map key is the address without its folder: the prefix has 11 characters, so
    // "HornSounds/Truck" is stored under "Truck". This relies on the listed addresses starting
    // with that prefix.
    for (const std::string& address : Assets::List<AudioClip>(hornFolder))
        sounds.horns[address.substr(hornFolder.size())] = Assets::Load<AudioClip>(address);
    return sounds;
}

} // namespace game
