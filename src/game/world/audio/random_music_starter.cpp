/*
 * Starts a random song when enabled, and another whenever `Update` finds the source silent. Both
 * go through `PlayRandomTrack`, which remembers the last index to avoid repeating it.
 */
#include "game/world/audio/random_music_starter.h"

#include "engine/async/tween/tween.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace game {

void RandomMusicStarter::OnEnable() {
    if (!audioSource)
        audioSource = GetNode().AddComponent<AudioSource>(AudioSettings{.group = Audio::Get().Group("Master/Music")});
    PlayRandomTrack();
}

void RandomMusicStarter::Update() {
    if (!audioSource->IsPlaying())
        PlayRandomTrack();
}

void RandomMusicStarter::PlayRandomTrack() {
    if (randomMusicList.empty()) {
        // `Update` comes back here while the list stays empty, so the flag limits the log to one
        // warning.
        if (!std::exchange(warned, true))
            LogWarning("No tracks available in the music list.");
        return;
    }
    warned = false;
    const int count = static_cast<int>(randomMusicList.size());
    int index = Random::Shared().Range(0, count);
    // Draws again until the index differs. With a single song it never could, and without the
    // check on `count` the loop would not end.
    while (index == previousTrackIndex && count > 1)
        index = Random::Shared().Range(0, count);
    previousTrackIndex = index;
    audioSource->clip = randomMusicList[index];
    audioSource->volume = 0;
    audioSource->Play();
    // An earlier fade may still be running, and would work on the same volume as the new one.
    KillTweens(*audioSource);
    TweenField(*audioSource, audioSource->volume, targetVolume, fadeDuration).SetEase(Ease::Linear);
}

} // namespace game
