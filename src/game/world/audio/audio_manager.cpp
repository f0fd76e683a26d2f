#include "game/world/audio/audio_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/world/audio/volume_channels.h"

namespace game {

void AudioManager::Awake() {
    ins = this;
    LoadAudioSettings();
}

void AudioManager::LoadAudioSettings() {
    for (const VolumeChannel& channel : VolumeChannel::All())
        channel.Apply(channel.setting.Get());
}

std::shared_ptr<const AudioClip> AudioManager::Clip(const std::string& address) {
    std::shared_ptr<const AudioClip>& clip = clips[address];
    if (!clip)
        clip = Assets::Require<AudioClip>(address);
    return clip;
}

void AudioManager::CreatePlayAudioObject(const std::string& clip, bool blockMultiplePlaying, float pitch,
                                         float volume) {
    const auto sound = ins ? ins->Clip(clip) : nullptr;
    if (!sound || (blockMultiplePlaying && ins->playedSound[clip]))
        return;

    Node& speaker = ins->GetNode().AddChild("AudioPlayObject");
    const auto group = Audio::Get().Group(VolumeChannel::Of(AudioMixerExposedVolParams::UISoundsVol).group);
    speaker.AddComponent<AudioSource>(AudioSettings{.clip = sound, .group = group, .volume = volume, .pitch = pitch})
        .Play();
    speaker.Destroy(sound->Length());
    if (blockMultiplePlaying)
        ins->playedSound[clip] = speaker;
}

} // namespace game
