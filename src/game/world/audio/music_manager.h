#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "game/prelude.h"

namespace game {

/// Stored by number.
enum class MusicPlayerCategory { GAME_MUSIC, USER_MUSIC };

/// A picked file, as the file list hands it over.
struct PickedAudio {
    std::string path;
    std::shared_ptr<const AudioClip> clip;
};

/// The radio: the game's own songs, or the player's own MP3 files. One lives for the whole run. It starts nothing by
/// itself: a `MiniPlayer` on the screen keeps it going.
class MusicManager final : public Component {
public:
    static inline Ref<MusicManager> ins;

    /// With a fade-in. An index that no song has plays nothing.
    void PlayMusic(int index);
    void PlayMusic(std::shared_ptr<const AudioClip> clip) { PlayClip(std::move(clip), false); }
    /// One of the player's files, by its path.
    Task<> PlayMusicFromPatch(std::string path);
    void PlayAudio(const PickedAudio& picked);
    void PlayNext();
    void PlayPrevious();
    void PlayRandomTrack();
    void PlayNextIfNotPlayingAndNotPaused();

    void Pause();
    /// Resumes at full volume, or else starts the current song again.
    void PlayUnpause();
    void PlayPause() { isPaused ? PlayUnpause() : Pause(); }
    /// Fades out. To the automatic advance this is like the end of a song.
    Task<> SmoothPause();
    Task<> RestartSongAsync();

    /// Walks the folders of the stored search roots for MP3 files, one folder a step, and makes them the player's
    /// list. Links that lead back, folders that cannot be read and other files are passed over. `onOpenClose` hears
    /// true at the start and false at the end; `onMessage` hears the count so far.
    Task<> SearchMusic(Callback<bool> onOpenClose, Callback<std::string> onMessage);
    void SavePathces() const;

    bool IsPlaying() const { return source->IsPlaying(); }
    /// Empty before the first.
    std::string CurrentTrackName() const;
    std::shared_ptr<const AudioClip> GetCurrentAudioClip() const { return source->clip; }
    /// Seconds; 0 without a clip.
    float SelectedMusicLenght() const { return source->clip ? source->clip->Length() : 0; }
    float GetCurrentPlaybackTime() const { return source->Position(); }
    float TimeToEndSong() const { return source->clip ? SelectedMusicLenght() - GetCurrentPlaybackTime() : 0; }
    /// "mm:ss", with all the minutes.
    std::string SelctedMusicCurrentTimePlayingFormat() const;
    /// "mm:ss", without the hours.
    std::string PlayedTrackLenghtFormat() const;

    /// What the dances listen to: the latest samples, and their spectrum.
    void GetOutputData(std::span<float> samples) const { source->ReadSamples(samples); }
    void GetSpectrumData(std::span<float> amplitudes) const { source->ReadSpectrum(amplitudes); }

    /// The file's name without its folder and ".mp3"; a song of the game's own keeps its name.
    static std::string GetMusicNameFromPath(const std::string& path);
    /// As the song list shows that song of the current category.
    std::string TrackTitle(int index) const;
    /// Of the current category, in the order of their indices.
    const std::vector<std::string>& CurrentList() const;
    const std::vector<std::string>& GameMusicPatches() const { return gameMusicPatches; }
    const std::vector<std::string>& PatchesToUserMusic() const { return patchesToAudio; }

    int currentTrackIndex = 0;
    MusicPlayerCategory currentCategory = MusicPlayerCategory::GAME_MUSIC; ///< setting it plays and stores nothing
    float fadeDuration = 2;                                                ///< seconds
    float targetVolume = 1;
    Event<> anyChanged;

private:
    void Awake() override;
    Task<> FadeTo(float volume);
    void PlayClip(std::shared_ptr<const AudioClip> clip, bool gameSong);
    Task<> LoadAndPlay(std::string path);

    Ref<AudioSource> source;
    std::vector<std::string> gameMusicPatches; ///< addresses
    std::vector<std::string> patchesToAudio;   ///< the player's files
    bool isPaused = false;
    bool playsGameSong = false; ///< whose name is written in camel case
};

} // namespace game
