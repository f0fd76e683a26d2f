#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "game/app/startup/launch.h"
#include "server/server.h"

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

void Play(driver::Driver& player, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        driver::Command::Execute(player, driver::Line::Parse(line));
}

/// From the start of a player who has signed in and bought a car before, to that car standing in the garage.
/// Frames are not drawn, as nothing would show them.
void ReturningPlayerReachesTheGarage(benchmark::State& state) {
    const engine::TemporaryFolder folder;
    const server::Server server({.dataFolder = folder.path / "server"});
    const game::Launch::Options options{.dataFolder = folder.path, .serverUrl = server.Url(), .offscreen = true};
    driver::Driver player;
    {
        const game::Launch firstVisit(options);
        engine::Renderer::Get().drawing = false;
        Play(player, {"include sign-in", "include first-car"});
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        const game::Launch launch(options);
        engine::Renderer::Get().drawing = false;
        Play(player, {"expect-state Garage", "expect-car speed < 1"});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(ReturningPlayerReachesTheGarage)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
