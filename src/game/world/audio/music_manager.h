#pragma once

#include "engine/audio/audio_source.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {

/// The radio: the game's own songs, or the player's own MP3 files. One lives for the whole run. It starts nothing by
/// itself: a `MiniPlayer` on the screen keeps it going.
class MusicManager final : public IMusicManager {
public:
    static inline Ref<MusicManager> ins;

    /// With a fade-in. An index that no song has plays nothing.
    void PlayMusic(int index) override;
    void PlayMusic(std::shared_ptr<const AudioClip> clip) override { PlayClip(std::move(clip), false); }
    /// One of the player's files, by its path.
    Task<> PlayMusicFromPatch(std::string path) override;
    void PlayAudio(const PickedAudio& picked) override;
    void PlayNext() override;
    void PlayPrevious() override;
    void PlayRandomTrack() override;
    void PlayNextIfNotPlayingAndNotPaused() override;

    void Pause() override;
    /// Resumes at full volume, or else starts the current song again.
    void PlayUnpause() override;
    void PlayPause() override { isPaused ? PlayUnpause() : Pause(); }
    /// Fades out. To the automatic advance this is like the end of a song.
    Task<> SmoothPause() override;
    Task<> RestartSongAsync() override;

    /// Walks the folders of the stored search roots for MP3 files, one folder a step, and makes them the player's
    /// list. Links that lead back, folders that cannot be read and other files are passed over. `onOpenClose` hears
    /// true at the start and false at the end; `onMessage` hears the count so far.
    Task<> SearchMusic(Callback<bool> onOpenClose, Callback<std::string> onMessage) override;
    void SavePathces() const;

    bool IsPlaying() const override { return source->IsPlaying(); }
    /// Empty before the first.
    std::string CurrentTrackName() const override;
    std::shared_ptr<const AudioClip> GetCurrentAudioClip() const override { return source->clip; }
    /// Seconds; 0 without a clip.
    float SelectedMusicLenght() const override { return source->clip ? source->clip->Length() : 0; }
    float GetCurrentPlaybackTime() const override { return source->Position(); }
    float TimeToEndSong() const override { return source->clip ? SelectedMusicLenght() - GetCurrentPlaybackTime() : 0; }
    /// "mm:ss", with all the minutes.
    std::string SelctedMusicCurrentTimePlayingFormat() const;
    /// "mm:ss", without the hours.
    std::string PlayedTrackLenghtFormat() const;

    /// What the dances listen to: the latest samples, and their spectrum.
    void GetOutputData(std::span<float> samples) const override { source->ReadSamples(samples); }
    void GetSpectrumData(std::span<float> amplitudes) const override { source->ReadSpectrum(amplitudes); }

    /// The file's name without its folder and ".mp3"; a song of the game's own keeps its name.
    static std::string GetMusicNameFromPath(const std::string& path);
    /// As the song list shows that song of the current category.
    std::string TrackTitle(int index) const override;
    /// Of the current category, in the order of their indices.
    const std::vector<std::string>& CurrentList() const override;
    const std::vector<std::string>& GameMusicPatches() const override { return gameMusicPatches; }
    const std::vector<std::string>& PatchesToUserMusic() const override { return patchesToAudio; }

    int currentTrackIndex = 0;
    MusicPlayerCategory currentCategory = MusicPlayerCategory::GAME_MUSIC; ///< setting it plays and stores nothing
    float fadeDuration = 2;                                                ///< seconds
    float targetVolume = 1;
    Event<> anyChanged;

    Event<>& AnyChanged() override { return anyChanged; }
    int CurrentTrackIndex() const override { return currentTrackIndex; }
    void SetCurrentTrackIndex(int index) override { currentTrackIndex = index; }
    MusicPlayerCategory CurrentCategory() const override { return currentCategory; }
    void SetCurrentCategory(MusicPlayerCategory category) override { currentCategory = category; }

private:
    void Awake() override;
    Task<> FadeTo(float volume);
    /// Starts the song again from silence.
    Task<> PlayAndFadeInMusic();
    Task<> FadeOutMusicAndPause();
    void PlayClip(std::shared_ptr<const AudioClip> clip, bool gameSong);
    Task<> LoadAndPlay(std::string path);

    Ref<AudioSource> source;
    std::vector<std::string> gameMusicPatches; ///< addresses
    std::vector<std::string> patchesToAudio;   ///< the player's files
    bool isPaused = false;
    bool playsGameSong = false; ///< whose name is written in camel case
};

} // namespace game
