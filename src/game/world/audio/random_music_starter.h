#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

/// Plays its own songs in a random order on a source of its own, each fading in, and never the same one twice in a
/// row while it has another. It keeps going by itself, apart from the radio.
class RandomMusicStarter final : public Component {
public:
    std::vector<std::shared_ptr<const AudioClip>> randomMusicList;
    Ref<AudioSource> audioSource; ///< one of its node's own when none is given
    float fadeDuration = 2;       ///< seconds
    float targetVolume = 1;
    int previousTrackIndex = -1;

private:
    void OnEnable() override;
    void Update() override;
    void PlayRandomTrack();

    bool warned = false; ///< of an empty list, until it has a song again
};

} // namespace game
