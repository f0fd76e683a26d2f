#include "apps/whole_game.h"
#include "driver/driver.h"
#include "engine/platform/device.h"
#include "game/core/storage/settings_assistant.h"
#include "game/world/graphics/graphics_quality_manager.h"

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

/// Neon and two lamps that light with the tail lights, bought in the tuning studio.
void FitGlow(driver::Driver& player) {
    Play(player, {"click \"Tuning\"", "click \"Neon\"", "click \"CUSTOM\"", "click \"Back\"", "click \"Extra lights\"",
                  "click \"#AddLamp\"", "click \" round\"", "click \"#Function\"", "click \"FRONT TAIL\"",
                  "click \"#CopyLamp\"", "click \"#StepRight\"", "click \"Back\"", "click \"Shop\"", "click \"Buy\"",
                  "expect-state Garage"});
}

/// At night, with the car's lamps on and its neon, if it has one.
void SwitchOnAtNight(driver::Driver& player, bool neon) {
    Play(player, {"key L"});
    if (neon)
        Play(player, {"click #CarMenu", "click \"#NEON_LIGHTS\""});
    Play(player, {"key Escape", "click \"Night\"", "expect-no \"Paused\""}); // a new sky resumes the ride itself
}

enum class Ride { Day, Night, GlowingAtNight };

/// The whole game at 1280x720, driven down an avenue of the city, drawing every frame. Each iteration is a frame.
/// Aims, with no GPU: a new player's settings faster than a peer game at its lowest, "High" one and a half times its
/// default; logic under 0.5 ms a frame and never over 8 ms; under 400 MiB; from the garage's Drive to the wheel in
/// under 1.5 s.
/// At night the car's neon and lamps may be on, which should cost next to nothing.
void DriveThroughTheCity(benchmark::State& state, bool high, Ride ride = Ride::Day) {
    const TemporaryFolder folder;
    driver::Driver player;
    const WholeGame game({.dataFolder = folder.path, .offscreen = true});
    Play(player, {"include sign-in", "include first-car"});
    if (ride == Ride::GlowingAtNight)
        FitGlow(player);
    if (high)
        ChooseHigh();

    Play(player, {"draw on"});
    const Clock::time_point leaving = Clock::now();
    Play(player, {"include city"});
    const double entering = std::chrono::duration<double>(Clock::now() - leaving).count();
    if (ride != Ride::Day)
        SwitchOnAtNight(player, ride == Ride::GlowingAtNight);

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
BENCHMARK_CAPTURE(DriveThroughTheCity, NewPlayerAtNight, false, Ride::Night)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DriveThroughTheCity, NewPlayerGlowingAtNight, false, Ride::GlowingAtNight)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DriveThroughTheCity, High, true)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace game
