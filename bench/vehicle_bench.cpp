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

void SpawnCarWithAllItMayWear(benchmark::State& state) {
    Track track;
    const auto data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    const auto decals = data->tuning->decalsGroups.list.emplace_back(DecalGroup::New("decals", ""));
    const auto parts = data->tuning->accessoryGroups.emplace_back(AccessoryGroup::NewEmptyGroup("parts", ""));
    decals->isMirrored = parts->isMirrored = true;
    for (int i = 0; i < 300; ++i) {
        const Vec3 place(0, 0.6f, i / 75.0f - 2);
        decals->decals.emplace_back(DecalData::New(2000 + i % 16))->position = place;
        parts->AddParts(std::make_shared<AccessoriesData>(BasePartData{.id = 1 + i % 20, .position = place}));
    }
    for (auto _ : state) {
        track.ground.Spawn(data).GetNode().Destroy();
        track.loop.RunFrame(0);
    }
}
BENCHMARK(SpawnCarWithAllItMayWear)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
