#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/helpers/pool_object_spawner.h"

namespace game {

/// The pool of players on which every `SFXScriptable` is heard. One lives for the whole run.
class AudioEffectsSpawner final : public Component {
public:
    /// The player goes back to the pool after the length of the clip.
    void Play(Vec3 position, const AudioSettings& settings);

    static inline Ref<AudioEffectsSpawner> ins;

private:
    void Awake() override;

    std::optional<PoolObjectSpawner<AudioSource>> spawner;
};

} // namespace game
