#include "apps/whole_game.h"
#include "driver/driver.h"
#include "engine/platform/device.h"
#include "game/core/storage/settings_assistant.h"
#include "game/settings/graphics_quality_manager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

void Play(driver::Driver& player, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        driver::Command::Execute(player, driver::Line::Parse(line));
}

/// As the settings screen's "Quality: High" leaves a new player's other settings.
void ChooseHigh() {
    SettingsAssistant::GraphicsQuality.Set(static_cast<int>(GraphicsQualityTypes::High));
    GraphicsQualityManager::ins->GraphicSettingsChanged();
}

/// The whole game at 1280x720, driven down an avenue of the city, drawing every frame. Each iteration is a frame.
/// Aims, with no GPU: a new player's settings faster than a peer game at its lowest, "High" one and a half times its
/// default; logic under 0.5 ms a frame and never over 8 ms; under 400 MiB; from the garage's Drive to the wheel in
/// under 1.5 s.
void DriveThroughTheCity(benchmark::State& state, bool high) {
    const TemporaryFolder folder;
    driver::Driver player;
    const WholeGame game({.dataFolder = folder.path, .offscreen = true});
    Play(player, {"include sign-in", "include first-car"});
    if (high)
        ChooseHigh();

    Play(player, {"draw on"});
    const Clock::time_point leaving = Clock::now();
    Play(player, {"include city"});
    const double entering = std::chrono::duration<double>(Clock::now() - leaving).count();

    Play(player, {"key W down"});
    player.RunSeconds(1);
    player.TakeFrameReport();
    for (auto _ : state)
        player.RunFrames();
    Json report = player.TakeFrameReport();

    state.counters["fps"] = report["fps"].AsNumber();
    state.counters["logicMs"] = report["logicMs"].AsNumber();
    state.counters["logicMsWorst"] = report["logicMsWorst"].AsNumber();
    state.counters["rssMiB"] = ResidentMemoryMb();
    state.counters["enterSeconds"] = entering;
}

BENCHMARK_CAPTURE(DriveThroughTheCity, NewPlayer, false)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DriveThroughTheCity, High, true)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace game
