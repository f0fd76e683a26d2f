#include "game/vehicle/car/car_model.h"
#include "support/test_ground.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

struct Track {
    ~Track() {
        loop.AbandonTasks();
        scenes.Clear();
    }

    MainLoop loop;
    SceneTree scenes;
    testing_support::TestGround ground;
};

void TenDrivenCarsFrame(benchmark::State& state) {
    Track track;
    const std::vector<std::string> models = CarModel::AllIDs();
    for (int i = 0; i < 10; ++i)
        track.ground.SpawnStock(models[i % models.size()], {i * 150, 0.2f, 0});
    track.ground.controls.hub->throttleInput = 0.6f;
    track.ground.controls.hub->steeringInput = 0.5f;
    for (auto _ : state)
        track.loop.RunFrame(Time::step);
}
BENCHMARK(TenDrivenCarsFrame)->Unit(benchmark::kMillisecond);

/// With no other car alive, so every model is read anew.
void SpawnCar(benchmark::State& state) {
    Track track;
    for (auto _ : state) {
        track.ground.SpawnStock("Bellwether").GetNode().Destroy();
        track.loop.RunFrame(0);
    }
}
BENCHMARK(SpawnCar)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
