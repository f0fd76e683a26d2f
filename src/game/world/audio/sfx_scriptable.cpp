#include "game/world/audio/sfx_scriptable.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/world/audio/audio_effects_spawner.h"
#include "game/world/audio/audio_manager.h"

namespace game {
namespace {

constexpr float fullVolumeWithin = 8; // metres, about as far as the camera follows a car

} // namespace

void SFXScriptable::Play(Vec3 position) const {
    if (clips.empty())
        return LogError("Missing sound clips for an effect of {}", mixerGroup);
    if (!AudioEffectsSpawner::ins || !AudioManager::ins)
        return;

    Random& random = Random::Shared();
    AudioEffectsSpawner::ins->Play(
        position, {
                      .clip = AudioManager::ins->Clip(isRandomPlay ? random.Pick(clips) : clips.at(clipIndex)),
                      .group = Audio::Get().Group(mixerGroup),
                      .volume = random.Range(volume.x, volume.y),
                      .pitch = random.Range(pitch.x, pitch.y),
                      .spatialBlend = spatialBlendValue,
                      .minDistance = fullVolumeWithin,
                  });
}

AudioEffectsDB AudioEffectsDB::Load() {
    const auto flat = [](std::string clip) {
        return SFXScriptable{.clips = {std::move(clip)}, .spatialBlendValue = 0};
    };
    return {
        .checkpointSFX = flat("Sounds/Effects/Checkpoint"),
        .winSFX = flat("Sounds/Effects/Win"),
        .loseSFX = flat("Sounds/Effects/Lose"),
        .countdownTickSFX = flat("Sounds/Effects/CountdownTick"),
        .countdownGoSFX = flat("Sounds/Effects/CountdownGo"),
    };
}

} // namespace game
