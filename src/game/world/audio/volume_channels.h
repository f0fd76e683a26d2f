#pragma once

#include "game/core/storage/setting.h"

namespace game {

enum class AudioMixerExposedVolParams {
    MasterVol,
    MusicVol,
    UISoundsVol,
    SoundEffectsVol,
    VehicleSoundsVol,
    EngineSoundsVol,
    SuspensionSoundsVol,
};

/// A fader of the mixer that the player can set. Volumes are linear, with 1 as full.
struct VolumeChannel {
    static std::span<const VolumeChannel> All();
    static const VolumeChannel& Of(AudioMixerExposedVolParams parameter);

    /// Is heard at once, and is not stored.
    void Apply(float volume) const;

    std::string_view group;
    Setting<float> setting;
};

/// In decibels.
float ConvertToAudioMixerVolValue(float volume);

} // namespace game
