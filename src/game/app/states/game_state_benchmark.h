#pragma once

#include "game/app/states/scene_game_state.h"

namespace game {

class BenchmarkManager;

/// The city with no car in it, seen from a camera that flies round it while the frame rate is measured. When the
/// run is over the garage is entered straight away; its scene clears the city away.
class GameStateBenchmark final : public SceneGameState {
public:
    using SceneGameState::SceneGameState;

    Task<> Enter() override;
    /// Only when another state is changed to during a run.
    Task<> Exit() override;

private:
    Task<Ref<BenchmarkManager>> InitCameraBenchmark();
    static void OnBenchmarkFinished();
    void Log(std::string logMessage) { ctx->SetLoadingMessage(std::move(logMessage)); }
};

} // namespace game
