/*
 * Plays sound effects on pooled nodes, each with one audio source that is made once and used
 * again. `Play` has to come before `AudioPlaybackComplete`, which takes its delay from the clip
 * that `Play` has set. When the delay is over the player is reset, if that was asked for, and the
 * caller's action runs.
 */
#include "game/world/audio/audio_effects_spawner.h"

namespace game {
namespace {

constexpr int poolDefaultCapacity = 20;
constexpr int poolMaxSize = 100;
constexpr float fullVolumeWithin = 8; // metres, about as far as the camera follows a car

} // namespace

void AudioEffect::Awake() {
    source = GetNode().AddComponent<AudioSource>();
    source->minDistance = fullVolumeWithin;
    ResetAudioSettingsToDefault();
}

void AudioEffect::Play(Vec3 position, std::shared_ptr<const AudioClip> clip) {
    GetNode().SetPosition(position);
    source->clip = std::move(clip);
    source->Play();
}

void AudioEffect::SetAudioSettings(std::shared_ptr<const MixerGroup> mixerGroup, float volume, float pitch,
                                   float spatialBlend) {
    source->group = std::move(mixerGroup);
    source->volume = volume;
    source->pitch = pitch;
    source->spatialBlend = spatialBlend;
}

void AudioEffect::ResetAudioSettingsToDefault() {
    SetAudioSettings(nullptr, 1, 1, 1);
}

void AudioEffect::Reset() {
    source->Stop();
    GetNode().SetPosition({});
    // Lets go of this player's share of the clip, so an idle player does not keep it loaded.
    source->clip = nullptr;
    ResetAudioSettingsToDefault();
}

// The clip's own length, whatever its pitch: a faster play is quiet for the rest of it.
void AudioEffect::AudioPlaybackComplete(Action onPlayComplete, bool resetAfter) {
    onPlayCompleteCallback = std::move(onPlayComplete);
    isReset = resetAfter;
    // Without a clip the delay is 0.
    CallAfter(source->clip ? source->clip->Length() : 0, Bind(this, &AudioEffect::OnAudioPlaybackComplete));
}

void AudioEffect::OnAudioPlaybackComplete() {
    // The reset comes before the action, so it cannot undo a new play that the action starts on
    // this player.
    if (isReset)
        Reset();
    // The member is emptied before the call, so the action may set a new callback without losing
    // it.
    std::exchange(onPlayCompleteCallback, nullptr)();
}

void AudioEffectsSpawner::Awake() {
    ins = this;
    spawner.emplace([](Node& node) { node.AddComponent<AudioEffect>(); }, GetNode(), poolDefaultCapacity, poolMaxSize);
}

} // namespace game
