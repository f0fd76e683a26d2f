/*
 * Applies the stored volumes to the mixer, and plays one-off clips, each on a new child node that
 * destroys itself after the clip's length. A blocking play also records its address, both in the
 * manager's set and on its speaker. The speaker takes it out of the set as it is destroyed, so the
 * set holds the blocking plays that still last.
 */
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
    // The lookup adds an empty entry for a new address, and the reference lets the load below fill
    // it in place.
    std::shared_ptr<const AudioClip>& clip = clips[address];
    if (!clip)
        clip = Assets::Require<AudioClip>(address);
    return clip;
}

void AudioManager::CreatePlayAudioObject(const std::string& clip, bool blockMultiplePlaying, float pitch,
                                         float volume) {
    if (!ins || (blockMultiplePlaying && ins->playedSound.contains(clip)))
        return;
    const Ref<AudioObject> speaker = CreateAndPlayAudioObject(clip, volume, pitch);
    // The address is recorded only once there is a speaker, since nothing else would ever take it
    // out and the clip would stay blocked.
    if (speaker && blockMultiplePlaying) {
        speaker->Block(clip);
        ins->playedSound.insert(clip);
    }
}

Ref<AudioObject> AudioManager::CreateAndPlayAudioObject(const std::string& clip, float volume, float pitch) {
    const auto sound = ins ? ins->Clip(clip) : nullptr;
    if (!sound)
        return nullptr;
    AudioObject& speaker = ins->GetNode().AddChild("AudioPlayObject").AddComponent<AudioObject>();
    // `Init` creates the source, so it must come before the lines that use it.
    speaker.Init(sound, volume);
    speaker.source->pitch = pitch;
    speaker.source->Play();
    speaker.source->group = Audio::Get().Group(VolumeChannel::Of(AudioMixerExposedVolParams::UISoundsVol).group);
    speaker.InvokeDestroy(sound->Length());
    return speaker;
}

void AudioObject::Init(std::shared_ptr<const AudioClip> clip, float volume) {
    GetNode().SetPosition({});
    source = GetNode().AddComponent<AudioSource>(
        AudioSettings{.clip = std::move(clip), .volume = volume, .rolloff = Rolloff::Linear});
}

void AudioObject::InvokeDestroy(float delay) {
    CallAfter(delay, Bind(this, &AudioObject::DestroyInvokeDelayed));
}

// Only a blocking play frees its clip: were a free play of the same clip to end first, two would be heard at once.
void AudioObject::OnDestroy() {
    // An empty address means that this play did not block. The manager may also be gone before its
    // speakers, and then there is no set to update.
    if (blockedClip.empty() || !AudioManager::ins)
        return;
    std::multiset<std::string>& played = AudioManager::ins->playedSound;
    // Erasing by iterator removes one entry; erasing by value would remove every equal one.
    if (const auto found = played.find(blockedClip); found != played.end())
        played.erase(found);
}

} // namespace game
