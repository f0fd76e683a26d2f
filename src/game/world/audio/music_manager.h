#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "game/prelude.h"

namespace game {

/// The radio. One lives for the whole run. It starts nothing by itself: a `MiniPlayer` on the screen keeps it going.
class MusicManager final : public Component {
public:
    static inline Ref<MusicManager> ins;

    /// With a fade-in. An index that no track has plays nothing.
    void PlayMusic(int index);
    void PlayNext();
    void PlayPrevious();
    void PlayNextIfNotPlayingAndNotPaused();

    void Pause();
    /// Resumes, or else starts the current track again.
    void PlayUnpause();
    void PlayPause() { isPaused ? PlayUnpause() : Pause(); }
    /// Fades out. To the automatic advance this is like the end of a track.
    Task<> SmoothPause();
    Task<> RestartSongAsync();

    bool IsPlaying() const { return source->IsPlaying(); }
    /// Empty before the first.
    std::string CurrentTrackName() const;

    int currentTrackIndex = 0;
    Event<> anyChanged;

private:
    void Awake() override;
    Task<> FadeTo(float volume);

    Ref<AudioSource> source;
    std::vector<std::string> gameMusicPatches;
    bool isPaused = false;
};

} // namespace game
