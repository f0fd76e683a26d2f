#pragma once

#include "engine/async/task.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// Stored by number.
enum class MusicPlayerCategory { GAME_MUSIC, USER_MUSIC };

/// A picked file, as the file list hands it over.
struct PickedAudio {
    std::string path;
    std::shared_ptr<const AudioClip> clip;
};

/// The radio as the screens see it. `ManagerLocator` holds the one there is, which lives for the whole run.
class IMusicManager : public Component {
public:
    virtual void PlayAudio(const PickedAudio& picked) = 0;
    /// With a fade-in.
    virtual void PlayMusic(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void PlayNext() = 0;
    virtual void PlayPrevious() = 0;
    virtual void PlayPause() = 0;
    virtual void Pause() = 0;
    /// Resumes at full volume, or else starts the current song again.
    virtual void PlayUnpause() = 0;
    virtual bool IsPlaying() const = 0;
    /// An index that no song of the current category has plays nothing.
    virtual void PlayMusic(int index) = 0;
    /// Empty before the first.
    virtual std::string CurrentTrackName() const = 0;
    virtual void PlayRandomTrack() = 0;
    virtual void PlayNextIfNotPlayingAndNotPaused() = 0;
    virtual Task<> PlayMusicFromPatch(std::string path) = 0;
    virtual void GetSpectrumData(std::span<float> amplitudes) const = 0;
    virtual void GetOutputData(std::span<float> samples) const = 0;
    virtual float GetCurrentPlaybackTime() const = 0;
    /// Seconds; 0 without a clip.
    virtual float TimeToEndSong() const = 0;
    virtual Event<>& AnyChanged() = 0;
    virtual int CurrentTrackIndex() const = 0;
    /// Plays nothing.
    virtual void SetCurrentTrackIndex(int index) = 0;
    virtual MusicPlayerCategory CurrentCategory() const = 0;
    /// Plays and stores nothing.
    virtual void SetCurrentCategory(MusicPlayerCategory category) = 0;
    /// Seconds; 0 without a clip.
    virtual float SelectedMusicLenght() const = 0;
    virtual Task<> SearchMusic(Callback<bool> onOpenClose, Callback<std::string> onMessage) = 0;
    virtual const std::vector<std::string>& GameMusicPatches() const = 0;
    virtual const std::vector<std::string>& PatchesToUserMusic() const = 0;
    virtual std::shared_ptr<const AudioClip> GetCurrentAudioClip() const = 0;
    virtual Task<> RestartSongAsync() = 0;
    virtual Task<> SmoothPause() = 0;

    /// As the song list shows that song of the current category.
    virtual std::string TrackTitle(int index) const = 0;
    /// Of the current category, in the order of their indices.
    virtual const std::vector<std::string>& CurrentList() const = 0;
};

} // namespace game
