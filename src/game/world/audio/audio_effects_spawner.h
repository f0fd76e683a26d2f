#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/helpers/pool_object_spawner.h"

namespace game {

/// One pooled player of sound effects: it takes a clip and the settings of one play, and after the clip's length goes
/// back to how it was made.
class AudioEffect final : public Component {
public:
    bool IsPlaying() const { return source->IsPlaying(); }
    void Play(Vec3 position, std::shared_ptr<const AudioClip> clip);
    /// A group that the mixer lacks plays through the master.
    void SetAudioSettings(std::shared_ptr<const MixerGroup> mixerGroup, float volume, float pitch, float spatialBlend);
    /// Full volume and pitch, from its place, through no group.
    void ResetAudioSettingsToDefault();
    /// Stopped at the origin, with no clip.
    void Reset();
    /// After the length of the clip that plays, `Reset` when asked, and then the action.
    void AudioPlaybackComplete(Action onPlayComplete, bool resetAfter);

private:
    void Awake() override;
    void OnAudioPlaybackComplete();

    Ref<AudioSource> source;
    Action onPlayCompleteCallback;
    bool isReset = true;
};

/// The pool of players on which every `SFXScriptable` is heard. One lives for the whole run.
class AudioEffectsSpawner final : public Component {
public:
    PoolObjectSpawner<AudioEffect>& Spawner() { return *spawner; }

    static inline Ref<AudioEffectsSpawner> ins;

private:
    void Awake() override;

    std::optional<PoolObjectSpawner<AudioEffect>> spawner;
};

} // namespace game
