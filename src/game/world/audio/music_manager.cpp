/*
 * Plays songs on one audio source from two lists, the game's own clips and the player's files,
 * with the current category choosing the list. A game song goes from `PlayMusic` straight to
 * `PlayClip`, while a player's file is first decoded in the background by `LoadAndPlay` and then
 * takes the same way. `PlayClip` fades the clip in and raises `anyChanged`. Fades are tweens of
 * the source's volume, and a new one kills the last, so the latest request wins. `Awake` must come
 * before playback, since it creates the source. `SearchMusic` rebuilds and stores the player's
 * list, which the next `Awake` takes up.
 */
#include "game/world/audio/music_manager.h"

#include "engine/assets/assets.h"
#include "engine/async/background.h"
#include "engine/async/tween/tween.h"
#include "engine/async/waits.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text/text.h"
#include "engine/scene/node.h"
#include "game/core/storage/settings_assistant.h"

#include <deque>
#include <set>

namespace game {
namespace {

constexpr char anyMp3Const[] = ".mp3";

/// "SunsetBoulevard" as "Sunset Boulevard".
std::string Spaced(std::string_view name) {
    std::string spaced;
    for (size_t i = 0; i < name.size(); ++i) {
        // A space goes in only where a small letter meets a capital, so a run of capitals stays
        // together: "MyDJSet" becomes "My DJSet". The casts matter because `isupper` and `islower`
        // are undefined for negative values, which a plain `char` may hold.
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
            std::islower(static_cast<unsigned char>(name[i - 1])))
            spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

bool IsMp3(const Path& file) {
    return ToLower(file.extension().string()) == anyMp3Const;
}

/// Every MP3 file directly in `folder`, and its subfolders, each by name; nothing when it cannot be read.
void ListFolder(const Path& folder, std::vector<std::string>& files, std::deque<Path>& folders) {
    namespace fs = std::filesystem;
    std::vector<Path> entries;
    // With an error code the iterator does not throw: a failure ends the loop, and the entries
    // read before it are kept.
    std::error_code error;
    for (fs::directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    // The file system promises no order. Sorting keeps song indices, and the choice between files
    // of the same name, alike from one search to the next.
    std::ranges::sort(entries);
    for (const Path& entry : entries) {
        std::error_code kindError;
        if (fs::is_directory(entry, kindError))
            folders.push_back(entry);
        else if (fs::is_regular_file(entry, kindError) && IsMp3(entry))
            files.push_back(entry.string());
    }
}

} // namespace

void MusicManager::Awake() {
    ins = this;
    source = GetNode().AddComponent<AudioSource>(AudioSettings{.group = Audio::Get().Group("Master/Music")});
    gameMusicPatches = Assets::List<AudioClip>("Music/");
    patchesToAudio = SettingsAssistant::UserMusicPatches.Get();
    // The stored choice of the player's own songs counts only if the stored list has some;
    // otherwise the category stays at its default, the game's songs.
    if (SettingsAssistant::MusicPlayerCategory.Get() == static_cast<int>(MusicPlayerCategory::USER_MUSIC) &&
        !patchesToAudio.empty())
        currentCategory = MusicPlayerCategory::USER_MUSIC;
}

const std::vector<std::string>& MusicManager::CurrentList() const {
    return currentCategory == MusicPlayerCategory::USER_MUSIC ? patchesToAudio : gameMusicPatches;
}

Task<> MusicManager::FadeTo(float volume) {
    // `TweenField` starts from the present volume. An older fade left running would pull the same
    // volume towards another target.
    KillTweens(*source);
    return TweenField(*source, source->volume, volume, fadeDuration).SetEase(Ease::Linear).SetUnscaled().Finished();
}

void MusicManager::PlayClip(std::shared_ptr<const AudioClip> clip, bool gameSong) {
    isPaused = false;
    // Set before `anyChanged` is raised, because `CurrentTrackName` depends on both this flag and
    // the clip. The fade is not awaited, so listeners need not wait for it.
    playsGameSong = gameSong;
    source->clip = std::move(clip);
    PlayAndFadeInMusic();
    anyChanged.Raise();
}

void MusicManager::PlayMusic(int index) {
    isPaused = false;
    // Kept even when no song has this index, and `anyChanged` is raised then too. For a player's
    // file the event may come before decoding is done, with the old clip still in place;
    // `PlayClip` raises it again with the new one.
    currentTrackIndex = index;
    if (const auto& list = CurrentList(); index >= 0 && index < std::ssize(list)) {
        if (currentCategory == MusicPlayerCategory::USER_MUSIC) {
            LoadAndPlay(list[index]);
        } else {
            PlayClip(Assets::Load<AudioClip>(list[index]), true);
        }
    }
    anyChanged.Raise();
}

// The player's files may be anything, or gone: such a file is skipped with a warning.
Task<> MusicManager::LoadAndPlay(std::string path) {
    std::shared_ptr<AudioClip> clip;
    try {
        // The coroutine has its own `path`, since `SearchMusic` may clear the list it came from
        // during the decoding. The lambda copies it again because the name and the warning still
        // need it here.
        clip = co_await RunInBackground([path] { return AudioClip::Decode(ReadFile(path), path); });
    } catch (const Error& error) {
        LogWarning("Error loading audio: {}  path: {}", error.what(), path);
        co_return;
    }
    if (!clip) {
        LogWarning("Failed to load AudioClip.");
        co_return;
    }
    clip->name = GetMusicNameFromPath(path);
    PlayMusic(std::move(clip));
}

Task<> MusicManager::PlayMusicFromPatch(std::string path) {
    // Silences the old song during decoding, and keeps the automatic advance from starting
    // another. `PlayClip` lifts the pause; a file that fails to load leaves it in place.
    Pause();
    co_await LoadAndPlay(std::move(path));
}

void MusicManager::PlayAudio(const PickedAudio& picked) {
    if (!picked.clip)
        return LogWarning("No audio file : {}", picked.path);
    // `currentTrackIndex` is not touched, so `PlayNext` later goes on from the old place in the
    // list.
    PlayMusic(picked.clip);
}

void MusicManager::PlayNext() {
    PlayMusic(currentTrackIndex + 1 < std::ssize(CurrentList()) ? currentTrackIndex + 1 : 0);
}

void MusicManager::PlayPrevious() {
    // Wraps at the front: with three songs, index 0 gives 3 - 1 = 2. An empty list gives -1, for
    // which `PlayMusic` plays nothing.
    PlayMusic((currentTrackIndex > 0 ? currentTrackIndex : std::ssize(CurrentList())) - 1);
}

void MusicManager::PlayRandomTrack() {
    if (!CurrentList().empty())
        PlayMusic(Random::Shared().Range(0, static_cast<int>(std::ssize(CurrentList()))));
}

void MusicManager::PlayNextIfNotPlayingAndNotPaused() {
    if (!isPaused && !IsPlaying())
        PlayNext();
}

void MusicManager::Pause() {
    isPaused = true;
    source->Pause();
    anyChanged.Raise();
}

void MusicManager::PlayUnpause() {
    if (!source->clip || IsPlaying())
        return PlayMusic(currentTrackIndex);
    isPaused = false;
    source->Resume();
    // A fade-out may have left the volume at 0, and the song would resume unheard without this.
    FadeTo(targetVolume);
    anyChanged.Raise();
}

Task<> MusicManager::PlayAndFadeInMusic() {
    // Silenced before `Play`, or the song would begin at the last volume and then drop.
    source->volume = 0;
    source->Play();
    co_await FadeTo(targetVolume);
}

Task<> MusicManager::FadeOutMusicAndPause() {
    if (!IsPlaying())
        co_return;
    co_await FadeTo(0);
    // Another song has taken over if the fade was cut short.
    if (source->volume == 0)
        source->Pause();
}

Task<> MusicManager::SmoothPause() {
    return FadeOutMusicAndPause();
}

Task<> MusicManager::RestartSongAsync() {
    // With the default `fadeDuration`, a playing song takes 2 seconds to fade out and 2 more to
    // come back. A silent one skips the first part.
    co_await FadeOutMusicAndPause();
    co_await PlayAndFadeInMusic();
}

Task<> MusicManager::SearchMusic(Callback<bool> onOpenClose, Callback<std::string> onMessage) {
    constexpr double settling = 0.5;        // seconds before the walk, for the caller's screen to show
    constexpr double betweenFolders = 0.03; // seconds, so that the screen stays live
    onOpenClose(true);
    co_await Delay(settling);
    // The game's songs take over before the player's list is cleared, so `CurrentList` does not
    // turn empty under the radio during the walk.
    currentCategory = MusicPlayerCategory::GAME_MUSIC;
    SettingsAssistant::MusicPlayerCategory.Set(static_cast<int>(currentCategory));
    patchesToAudio.clear();

    std::vector<std::string> found;
    std::deque<Path> folders;
    for (const std::string& root : SettingsAssistant::MusicSearchRoots.Get())
        folders.emplace_back(root);
    std::set<Path> walked; // by their real places, so that a link back to a folder above ends there
    while (!folders.empty()) {
        const Path folder = std::move(folders.front());
        folders.pop_front();
        std::error_code error;
        // Also covers overlapping roots: with "/music" and "/music/rock" stored, the second is
        // listed once though it is queued twice. A root that no longer exists gives an error and
        // is skipped.
        if (const Path real = std::filesystem::canonical(folder, error); error || !walked.insert(real).second)
            continue;
        ListFolder(folder, found, folders);
        onMessage(fmt::format("Found audio files: {0}", found.size()));
        co_await Delay(betweenFolders);
    }

    std::set<std::string> names;
    // Files of the same name count as one song and the first found stays: of "/a/Song.mp3" and
    // "/b/Song.mp3", the one in "/a". The list can thus be shorter than the last count reported.
    for (std::string& path : found)
        if (names.insert(GetMusicNameFromPath(path)).second)
            patchesToAudio.push_back(std::move(path));
    currentCategory = patchesToAudio.empty() ? MusicPlayerCategory::GAME_MUSIC : MusicPlayerCategory::USER_MUSIC;
    currentTrackIndex = 0;
    SettingsAssistant::MusicPlayerCategory.Set(static_cast<int>(currentCategory));
    onOpenClose(false);
    SavePathces();
    anyChanged.Raise();
}

void MusicManager::SavePathces() const {
    SettingsAssistant::UserMusicPatches.Set(patchesToAudio);
}

std::string MusicManager::GetMusicNameFromPath(const std::string& path) {
    // Without a slash `find_last_of` gives `npos`, and adding 1 wraps to 0, which keeps the whole
    // string.
    std::string name = path.substr(path.find_last_of('/') + 1);
    // Removes the ending in either case and as often as it occurs: "Intro.MP3.mp3" becomes
    // "Intro.mp3", then "Intro". The place is found in a lower-case copy but erased in the
    // original, so `ToLower` must keep the length.
    for (size_t at; (at = ToLower(name).find(anyMp3Const)) != name.npos;)
        name.erase(at, std::string_view(anyMp3Const).size());
    return name;
}

std::string MusicManager::CurrentTrackName() const {
    if (!source->clip)
        return "";
    // Goes by the clip's origin, not by `currentCategory`, which can change while the old clip
    // plays on.
    return playsGameSong ? Spaced(source->clip->name) : source->clip->name;
}

std::string MusicManager::TrackTitle(int index) const {
    // `at` throws for an index outside the list, so callers have to check it first.
    const std::string name = GetMusicNameFromPath(CurrentList().at(index));
    return currentCategory == MusicPlayerCategory::GAME_MUSIC ? Spaced(name) : name;
}

namespace {

std::string MinutesAndSeconds(int minutes, int seconds) {
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

} // namespace

std::string MusicManager::SelctedMusicCurrentTimePlayingFormat() const {
    const float time = GetCurrentPlaybackTime();
    // At 125.7 seconds this gives 2 minutes and a rest of 5.7, shown as "02:05".
    const int minutes = static_cast<int>(time / 60);
    return MinutesAndSeconds(minutes, static_cast<int>(time - static_cast<float>(minutes) * 60));
}

std::string MusicManager::PlayedTrackLenghtFormat() const {
    const int seconds = static_cast<int>(SelectedMusicLenght());
    // 3725 seconds are 62 minutes and 5 seconds; the hour is dropped, which leaves "02:05".
    return MinutesAndSeconds(seconds / 60 % 60, seconds % 60);
}

} // namespace game
