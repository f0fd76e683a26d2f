/*
 * Maps each volume parameter to a mixer group and its stored setting, and turns linear volumes
 * into the decibels the mixer group takes.
 */
#include "game/world/audio/volume_channels.h"

#include "engine/audio/audio.h"
#include "game/core/storage/settings_assistant.h"

namespace game {
namespace {

// Of() uses the enum's value as an index, so the rows must keep the order of
// AudioMixerExposedVolParams.
constexpr VolumeChannel channels[] = {
    {"Master", SettingsAssistant::MasterVolume},
    {"Master/Music", SettingsAssistant::MusicVolume},
    {"Master/UISounds", SettingsAssistant::UISoundsVolume},
    {"Master/SoundEffects", SettingsAssistant::SoundEffectsVolume},
    {"Master/VehicleSounds", SettingsAssistant::VehicleSoundsVolume},
    {"Master/EngineSounds", SettingsAssistant::EngineSoundsVolume},
    {"Master/SuspensionSounds", SettingsAssistant::SuspensionSoundsVolume},
};

} // namespace

std::span<const VolumeChannel> VolumeChannel::All() {
    return channels;
}

const VolumeChannel& VolumeChannel::Of(AudioMixerExposedVolParams parameter) {
    return channels[static_cast<int>(parameter)];
}

void VolumeChannel::Apply(float volume) const {
    Audio::Get().Group(group)->decibels = ConvertToAudioMixerVolValue(volume);
}

float ConvertToAudioMixerVolValue(float volume) {
    // Half volume gives about -6 dB and full volume 0. Zero has no finite logarithm, so it and
    // anything below become the fixed silence level.
    return volume > 0 ? 20 * std::log10(volume) : MixerGroup::silence;
}

} // namespace game
