#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_group.h"
#include "engine/scene/component.h"

namespace engine {

/// How a sound fades between its minimum and maximum distance.
enum class Rolloff {
    Logarithmic, ///< half as loud at twice the distance, as in the open air
    Linear,      ///< down to silence at the maximum distance
};

/// What can be set on an `AudioSource`. Changes are heard from the end of the frame.
struct AudioSettings {
    std::shared_ptr<const AudioClip> clip; ///< what the next `Play` plays
    std::shared_ptr<const MixerGroup> group;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0; ///< 0 is flat, 1 comes from the node's place
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool ignoresGlobalPause = false;
};

/// Plays sounds, flat or from its node's place: one main sound, and any number of one-shots on top of it.
/// Disabling it stops them all.
class AudioSource : public Component, public AudioSettings {
public:
    explicit AudioSource(AudioSettings settings = {});
    ~AudioSource() override;

    /// From the start, or from where `Seek` has put it. Without a clip it only stops.
    void Play();
    /// Plays a synthesiser as the main sound, until stopped.
    void Play(std::unique_ptr<SampleStream> endless);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    /// False while paused. One-shots count.
    bool IsPlaying() const { return !paused && !playbacks.empty(); }
    /// Whether that clip sounds here now, as the main sound or as a one-shot.
    bool IsPlaying(const AudioClip& clip) const;
    /// Seconds into the clip.
    float Position() const;
    void Seek(float seconds);

    /// The clip's latest samples in mono, before volume and mixer; silence when it is not playing.
    void ReadSamples(std::span<float> samples);
    /// Their amplitudes from 0 Hz to half the clip's rate. The count must be a power of two.
    void ReadSpectrum(std::span<float> amplitudes);

private:
    friend class Audio;
    struct Playback;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    std::shared_ptr<Component> Clone() const override;

    Playback* Begin(bool isMain);
    Playback* Main() const;
    /// Says whether it has to be called again.
    bool Advance(const Node* ears);
    float GainAt(float distance) const;

    std::vector<std::unique_ptr<Playback>> playbacks;
    float startAt = 0;
    bool paused = false;
    bool listed = false;
};

} // namespace engine
