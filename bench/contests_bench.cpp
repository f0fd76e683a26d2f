#include "apps/whole_game.h"
#include "driver/driver.h"
#include "engine/platform/device.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

void Play(driver::Driver& player, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        driver::Command::Execute(player, driver::Line::Parse(line));
}

/// A frame of a contest under way, from the city's menu to the middle of the action: the hopping contest in a round
/// with its bot hopping, and both races with the car flat out. Each iteration is a frame; the counters are the
/// median and the worst of the main thread's logic. Aim: a median under 0.5 ms.
void Contest(benchmark::State& state, std::string_view event, std::initializer_list<std::string_view> toAction) {
    const TemporaryFolder folder;
    driver::Driver player;
    const WholeGame game({.dataFolder = folder.path, .offscreen = true});
    Play(player, {"include sign-in", "include first-car", "include city", "key Escape"});
    Play(player, {fmt::format("click \"{}\"", event), "expect-focus \"Start\"", "wait 0.5", "key Return"});
    Play(player, toAction);
    player.TakeFrameReport();

    std::vector<double> logic;
    for (auto _ : state) {
        player.RunFrames();
        logic.push_back(player.TakeFrameReport()["logicMs"].AsNumber());
    }
    std::ranges::sort(logic);
    state.counters["logicMsMedian"] = logic[logic.size() / 2];
    state.counters["logicMsWorst"] = logic.back();
    state.counters["rssMiB"] = ResidentMemoryMb();
}

BENCHMARK_CAPTURE(Contest, Hopping, "Dockside Hop-Off",
                  {"expect-focus \"Play\"", "wait 0.5", "key Return", "expect \"Start the round\"", "key Return",
                   "wait 4.5", "key \"Keypad 8\""})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Contest, CheckpointRace, "Harbour Road Run", {"wait 3.2", "key W down", "wait 1"})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Contest, NavigationRace, "Across Town",
                  {"expect \"Start the race\"", "wait 0.5", "key Return", "key W down", "wait 1"})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace game
