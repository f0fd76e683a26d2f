#pragma once

#include "engine/audio/analysis.h"
#include "game/world/audio/music_manager_interface.h"

#include <array>

namespace game {

/// Finds the beats of the song that is playing, a little ahead of the player, and calls its screen on each. It reads
/// its own copy of the song at the place that is heard plus `predictionSpawnTime`, every frame, so the beats follow
/// the song wherever it goes: a restart, a seek or another song. A beat is a sample at least `amplitude` loud, at
/// most one a frame and one every `spawnsDelay` seconds of game time.
class MusicalItemsSpawnManager final : public Component {
public:
    void Init(float newSpawnsDelay, float newPredictionSpawnTime, Action onSpawnItem);

    /// Where the copy reads, in seconds of the song; none while no song plays.
    std::optional<float> PredictionTime() const;

    float amplitude = 0.22f;
    float spawnsDelay = 0.2f;         ///< seconds
    float predictionSpawnTime = 0.4f; ///< seconds
    double lastTime = 0;              ///< in game time: the earliest moment of the next beat
    std::array<float, 64> spectrum{}; ///< the latest samples of the copy

private:
    void Update() override;

    Action onSpawnItemCallback;
    Ref<IMusicManager> musicManager;
    std::shared_ptr<const AudioClip> copied;
    std::optional<SampleWindow> prediction;
};

} // namespace game
