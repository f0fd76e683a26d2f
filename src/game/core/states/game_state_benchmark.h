#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/loading/scene_manager.h"
#include "game/core/states/game_state_machine.h"

namespace game {

class BenchmarkManager;

/// The city with no car in it, seen from a camera that flies round it while the frame rate is measured. When the
/// run is over the garage is entered straight away; its scene clears the city away.
class GameStateBenchmark final : public IGameState {
public:
    GameStateBenchmark(std::shared_ptr<GameContext> ctx, std::shared_ptr<ISceneManager> sceneLoader)
        : ctx(std::move(ctx)), sceneLoader(std::move(sceneLoader)) {}

    Task<> Enter() override;
    /// Only when another state is changed to during a run.
    Task<> Exit() override;

private:
    Task<Ref<BenchmarkManager>> InitCameraBenchmark();
    static void OnBenchmarkFinished();
    void Log(std::string logMessage) { ctx->loadingMessage = std::move(logMessage); }

    std::shared_ptr<GameContext> ctx;
    std::shared_ptr<ISceneManager> sceneLoader;
};

} // namespace game
