/*
 * Plays sound effects that are described as data. Each play draws a clip, a volume and a pitch,
 * takes a player from the spawner's pool, sets it up, starts it, and has it returned to the pool
 * on completion. The shared effects are read from a JSON content file through the same field
 * descriptions.
 */
#include "game/world/audio/sfx_scriptable.h"

#include "engine/audio/audio.h"
#include "engine/base/json/content.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/world/audio/audio_effects_spawner.h"
#include "game/world/audio/audio_manager.h"

namespace game {

SFXScriptable::Draw SFXScriptable::SetAudioSettingsValues() const {
    Random& random = Random::Shared();
    // A fixed clipIndex is passed on unchecked; Play looks it up with at(), which throws when it
    // lies outside the list.
    return {
        .clipIndex = isRandomPlay ? random.Range(0, static_cast<int>(clips.size())) : clipIndex,
        .volumeValue = random.Range(volume.x, volume.y),
        .pitchValue = random.Range(pitch.x, pitch.y),
    };
}

void SFXScriptable::Play(Vec3 position) const {
    // Has to come before the draw, as there is no index to pick from an empty list.
    if (clips.empty())
        return LogError("Missing sound clips for an effect of {}", mixerGroup);
    if (!AudioEffectsSpawner::ins || !AudioManager::ins)
        return;

    const Draw draw = SetAudioSettingsValues();
    PoolObjectSpawner<AudioEffect>& pool = AudioEffectsSpawner::ins->Spawner();
    AudioEffect& effect = pool.GetObjectFromPool();
    effect.SetAudioSettings(Audio::Get().Group(mixerGroup), draw.volumeValue, draw.pitchValue, spatialBlendValue);
    effect.Play(position, AudioManager::ins->Clip(clips.at(draw.clipIndex)));
    // Weak, or the player would keep itself alive through its own callback.
    effect.AudioPlaybackComplete(Action(Bind(&effect, [&pool, &effect] { pool.ReturnObjectToPool(effect); })).Weak(),
                                 true);
}

void SFXScriptable::Describe(Fields& fields) {
    fields("clips", clips);
    fields("mixerGroup", mixerGroup);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("spatialBlendValue", spatialBlendValue);
    fields("isRandomPlay", isRandomPlay);
    fields("clipIndex", clipIndex);
}

AudioEffectsDB AudioEffectsDB::Load() {
    return ReadContent<AudioEffectsDB>("audio_effects.json");
}

void AudioEffectsDB::Describe(Fields& fields) {
    // These strings are the keys in the JSON file, so their spelling counts, including the capital
    // that only this one starts with.
    fields("CheckpointSFX", checkpointSFX);
    fields("winSFX", winSFX);
    fields("loseSFX", loseSFX);
    fields("countdownTickSFX", countdownTickSFX);
    fields("countdownGoSFX", countdownGoSFX);
}

} // namespace game
