#include "game/world/audio/music_manager.h"

#include "engine/assets/assets.h"
#include "engine/async/tween/tween.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace game {
namespace {

constexpr float fadeDuration = 2; // seconds

} // namespace

void MusicManager::Awake() {
    ins = this;
    source = GetNode().AddComponent<AudioSource>(AudioSettings{.group = Audio::Get().Group("Master/Music")});
    gameMusicPatches = Assets::List<AudioClip>("Music/");
}

Task<> MusicManager::FadeTo(float volume) {
    KillTweens(*source);
    return TweenField(*source, source->volume, volume, fadeDuration).SetEase(Ease::Linear).SetUnscaled().Finished();
}

void MusicManager::PlayMusic(int index) {
    isPaused = false;
    currentTrackIndex = index;
    if (index >= 0 && index < std::ssize(gameMusicPatches)) {
        source->clip = Assets::Load<AudioClip>(gameMusicPatches[index]);
        source->volume = 0;
        source->Play();
        FadeTo(1);
    }
    anyChanged.Raise();
}

void MusicManager::PlayNext() {
    PlayMusic(currentTrackIndex + 1 < std::ssize(gameMusicPatches) ? currentTrackIndex + 1 : 0);
}

void MusicManager::PlayPrevious() {
    PlayMusic((currentTrackIndex > 0 ? currentTrackIndex : std::ssize(gameMusicPatches)) - 1);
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
    FadeTo(1);
    anyChanged.Raise();
}

Task<> MusicManager::SmoothPause() {
    if (!IsPlaying())
        co_return;
    co_await FadeTo(0);
    // Another track has taken over if the fade was cut short.
    if (source->volume == 0)
        source->Pause();
}

Task<> MusicManager::RestartSongAsync() {
    co_await SmoothPause();
    source->volume = 0;
    source->Play();
    co_await FadeTo(1);
}

std::string MusicManager::CurrentTrackName() const {
    std::string name;
    for (const char letter : source->clip ? source->clip->name : "") {
        if (!name.empty() && std::isupper(static_cast<unsigned char>(letter)))
            name += ' ';
        name += letter;
    }
    return name;
}

} // namespace game
