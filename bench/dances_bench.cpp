#include "apps/whole_game.h"
#include "driver/driver.h"
#include "engine/platform/device.h"
#include "engine/ui/ui_group.h"
#include "game/events/repeater/screens/repeater_dialog.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

void Play(driver::Driver& player, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        driver::Command::Execute(player, driver::Line::Parse(line));
}

/// From the city's menu to the dance or the repeater of that place, started.
void Enter(driver::Driver& player, std::string_view event) {
    Play(player, {"include sign-in", "include first-car", "include city", "key Escape"});
    Play(player, {fmt::format("click \"{}\"", event), "expect-focus \"Start\"", "wait 0.5", "key Return",
                  "expect-focus \"Dance\"", "wait 0.5", "key Return"});
}

void Median(benchmark::State& state, std::vector<double> logic) {
    std::ranges::sort(logic);
    state.counters["logicMsMedian"] = logic[logic.size() / 2];
    state.counters["logicMsWorst"] = logic.back();
    state.counters["rssMiB"] = ResidentMemoryMb();
}

/// A frame of a dance to one of the game's songs, danced well, with its targets coming and going on the beats.
/// Each iteration is a frame. Aim: a median of the main thread's logic under 0.5 ms.
void FrameOfADance(benchmark::State& state, std::string_view event) {
    const TemporaryFolder folder;
    driver::Driver player;
    const WholeGame game({.dataFolder = folder.path, .offscreen = true});
    Enter(player, event);
    Play(player, {"expect \"Tap to start\"", "wait 0.5", "key Return", "dance 6 well"});
    player.TakeFrameReport();
    std::vector<double> logic;
    for (auto _ : state) {
        Play(player, {"dance 0.01 well"});
        logic.push_back(player.TakeFrameReport()["logicMs"].AsNumber());
    }
    Median(state, std::move(logic));
}

BENCHMARK_CAPTURE(FrameOfADance, Classic, "Corner Lot Cruise-In")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FrameOfADance, Show, "Sunset Show")->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A wave of the repeater: its countdown, the bot's car hopping the moves, and the player repeating them. Each
/// iteration is a wave; the counters are of its frames. Aim: a median under 0.5 ms a frame.
void WaveOfTheRepeater(benchmark::State& state) {
    const TemporaryFolder folder;
    driver::Driver player;
    const WholeGame game({.dataFolder = folder.path, .offscreen = true});
    Enter(player, "Copycat");
    Play(player, {"expect \"The bot shows\""});
    const Ref<GameplayRepeaterDialog> dialog = UI().GetOpenedDialog<GameplayRepeaterDialog>();
    player.TakeFrameReport();
    std::vector<double> logic;
    for (auto _ : state) {
        const int wave = dialog->Game().CurrentWave;
        while (dialog->Game().CurrentWave == wave && !dialog->Game().IsGameFinished) {
            Play(player, {"dance 0.01 well"});
            logic.push_back(player.TakeFrameReport()["logicMs"].AsNumber());
        }
        if (dialog->Game().IsGameFinished)
            state.SkipWithError("the wave was not repeated");
    }
    Median(state, std::move(logic));
}

BENCHMARK(WaveOfTheRepeater)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace game
