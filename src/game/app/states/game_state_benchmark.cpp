/*
 * Loads the city without a player's car, sets up the cameras and a blue sky, and starts a
 * benchmark with its own camera. The benchmark manager and the dialog are given the same callback,
 * `OnBenchmarkFinished`, so either can end the visit by entering the garage.
 */
#include "game/app/states/game_state_benchmark.h"

#include "engine/assets/templates.h"
#include "game/app/states/game_state_garage.h"
#include "game/core/registry/registries.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/world/benchmark/benchmark_manager.h"
#include "game/world/benchmark/screens/benchmark_dialog.h"
#include "game/world/cameras/freeride_camera_manager.h"
#include "game/world/sky/sky_changer.h"

namespace game {

Task<> GameStateBenchmark::Enter() {
    Log("Loading: Initialization...");
    UI().Open<LoadingDialog>(ctx);
    UI().CloseAllExcludingThis<LoadingDialog>();

    Log("Loading: City...");
    co_await sceneLoader->Load("City");
    Log("Loading: Initialize City...");
    FreerideCameraManager::Create();
    SkyChanger::ins->ChangeSky(SkyType::BLUE_SKY);
    UI().Close<LoadingDialog>();

    const Ref<BenchmarkManager> benchmark = co_await InitCameraBenchmark();
    UI().Open<BenchmarkDialog>(benchmark, Action(&GameStateBenchmark::OnBenchmarkFinished));
}

// Uses `FreerideCameraManager::ins`, so `Enter` has to create that manager first.
Task<Ref<BenchmarkManager>> GameStateBenchmark::InitCameraBenchmark() {
    BenchmarkManager& benchmark = Instantiate<BenchmarkManager>("Benchmark/BenchmarkCamera");
    FreerideCameraManager::ins->DisableAllCams();
    co_await benchmark.Init(FreerideCameraManager::ins->GetNode(), Action(&GameStateBenchmark::OnBenchmarkFinished));
    co_return Ref<BenchmarkManager>(benchmark);
}

// Static, so the callback does not depend on this state object; it finds the state machine through
// the locator.
void GameStateBenchmark::OnBenchmarkFinished() {
    ManagerLocator::Get<IGameStateMachine>()->Enter<GameStateGarage>();
}

Task<> GameStateBenchmark::Exit() {
    Log("Loading: Initialization...");
    // Opened before the benchmark dialog closes, so that the screen stays covered during the
    // change.
    UI().Open<LoadingDialog>(ctx);
    UI().Close<BenchmarkDialog>();
    return {};
}

} // namespace game
