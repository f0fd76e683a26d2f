/*
 * Reads the song slightly ahead of what is heard and calls back when a sample is loud enough.
 * `Init` must come first, since it finds the music manager; until then, and while nothing plays,
 * an update does nothing.
 */
#include "game/events/dance/musical_items_spawn_manager.h"

#include "engine/async/time.h"
#include "game/core/registry/registries.h"

namespace game {

void MusicalItemsSpawnManager::Init(float newSpawnsDelay, float newPredictionSpawnTime, Action onSpawnItem) {
    spawnsDelay = newSpawnsDelay;
    predictionSpawnTime = newPredictionSpawnTime;
    onSpawnItemCallback = std::move(onSpawnItem);
    musicManager = ManagerLocator::Get<IMusicManager>();
    // Forgetting the clip makes the next update open a new reader even when the song is the same.
    copied.reset();
    prediction.reset();
}

std::optional<float> MusicalItemsSpawnManager::PredictionTime() const {
    if (!musicManager || !musicManager->IsPlaying() || !musicManager->GetCurrentAudioClip())
        return std::nullopt;
    const float length = musicManager->GetCurrentAudioClip()->Length();
    // Held to the song's end: 0.4 s ahead of 179.8 s in a 180 s song reads at 180.
    return std::min(musicManager->GetCurrentPlaybackTime() + predictionSpawnTime, length);
}

void MusicalItemsSpawnManager::Update() {
    const std::optional<float> ahead = PredictionTime();
    if (!ahead)
        return;
    // A new song needs a reader of its own; for the same song the reader seeks wherever the heard one has gone.
    if (const std::shared_ptr<const AudioClip> clip = musicManager->GetCurrentAudioClip(); clip != copied) {
        copied = clip;
        prediction.emplace(clip->Open());
    }
    prediction->Read(*ahead, spectrum);
    const double now = Time::Now();
    for (const float sample : spectrum) {
        // A beat moves `lastTime` to now or later, so the rest of this frame's samples are
        // skipped, even with a delay of zero.
        if (sample < amplitude || lastTime >= now)
            continue;
        lastTime = now + spawnsDelay;
        if (onSpawnItemCallback)
            onSpawnItemCallback();
    }
}

} // namespace game
