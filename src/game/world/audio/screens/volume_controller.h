#pragma once

#include "engine/ui/controls/slider.h"
#include "game/prelude.h"
#include "game/world/audio/volume_channels.h"

namespace game {

/// Beside a slider, it sets one channel of the mixer. The channel follows the slider at once; the player's setting
/// is written when the slider goes away, so that dragging writes nothing.
class VolumeController final : public Component {
public:
    AudioMixerExposedVolParams volumeExposedParameter = AudioMixerExposedVolParams::MasterVol;
    float mixerVolumeValue = 0; ///< decibels, as last applied

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(float volume);

    Ref<engine::Slider> slider;
};

} // namespace game
