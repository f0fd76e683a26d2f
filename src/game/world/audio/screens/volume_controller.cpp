/*
 * Links a slider found among the node's children to one mixer channel. Enabling loads the stored
 * setting into the slider, each change goes straight to the channel, and disabling stores the last
 * value.
 */
#include "game/world/audio/screens/volume_controller.h"

#include "engine/scene/node.h"

namespace game {

void VolumeController::OnEnable() {
    slider = GetNode().GetComponentInChildren<engine::Slider>();
    slider->onValueChanged.Subscribe(Bind(this, &VolumeController::OnValueChanged));
    slider->SetValue(VolumeChannel::Of(volumeExposedParameter).setting.Get());
    // Applies the starting volume directly, without relying on SetValue to raise the event.
    OnValueChanged(slider->Value());
}

void VolumeController::OnDisable() {
    if (!slider)
        return;
    slider->onValueChanged.Unsubscribe(Bind(this, &VolumeController::OnValueChanged));
    VolumeChannel::Of(volumeExposedParameter).setting.Set(slider->Value());
}

void VolumeController::OnValueChanged(float volume) {
    mixerVolumeValue = ConvertToAudioMixerVolValue(volume);
    VolumeChannel::Of(volumeExposedParameter).Apply(volume);
}

} // namespace game
