/*
 * Times what cars cost: a frame with ten of them driven, spawning one, either stock or with all
 * that AllItMayWear adds, and drawing one in three levels of dress. The frame and spawn tests
 * share Track, which sets up a loop, a scene and a ground; DrawCityCar makes these itself, with a
 * window and a renderer among them.
 */
#include "engine/base/json/content.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/vehicle/car/car_model.h"
#include "support/test_ground.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

struct Track {
    // Tasks are abandoned before the scenes are cleared, and both happen while the members are
    // still alive.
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
    // Models repeat if there are fewer than ten. The cars stand at x 0, 150 and so on up to 1350.
    for (int i = 0; i < 10; ++i)
        track.ground.SpawnStock(models[i % models.size()], {i * 150, 0.2f, 0});
    track.ground.controls.hub->SetThrottleInput(0.6f);
    track.ground.controls.hub->UpdateSteerInput(0.5f);
    for (auto _ : state)
        track.loop.RunFrame(Time::step);
}
BENCHMARK(TenDrivenCarsFrame)->Unit(benchmark::kMillisecond);

/// With no other car alive, so every model is read anew.
void SpawnCar(benchmark::State& state) {
    Track track;
    for (auto _ : state) {
        // The car goes again within the same iteration, so cars do not pile up; destroying it and
        // the zero-length frame are timed too.
        track.ground.SpawnStock("Bellwether").GetNode().Destroy();
        track.loop.RunFrame(0);
    }
}
BENCHMARK(SpawnCar)->Unit(benchmark::kMillisecond)->UseRealTime();

/// 300 decals and 300 accessories, all mirrored.
std::shared_ptr<VehicleData> AllItMayWear() {
    const auto data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    const auto decals = data->tuning->decalsGroups.list.emplace_back(DecalGroup::New("decals", ""));
    const auto parts = data->tuning->accessoryGroups.emplace_back(AccessoryGroup::NewEmptyGroup("parts", ""));
    decals->isMirrored = parts->isMirrored = true;
    for (int i = 0; i < 300; ++i) {
        // The last coordinate runs from -2 to just under 2 in steps of 1/75, and each decal shares
        // its place with an accessory.
        const Vec3 place(0, 0.6f, i / 75.0f - 2);
        decals->decals.emplace_back(DecalData::New(2000 + i % 16))->position = place;
        parts->AddParts(std::make_shared<AccessoriesData>(BasePartData{.id = 1 + i % 20, .position = place}));
    }
    return data;
}

void SpawnCarWithAllItMayWear(benchmark::State& state) {
    Track track;
    // Built once before the loop, so loading the data and filling it in is not timed.
    const auto data = AllItMayWear();
    for (auto _ : state) {
        track.ground.Spawn(data).GetNode().Destroy();
        track.loop.RunFrame(0);
    }
}
BENCHMARK(SpawnCarWithAllItMayWear)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A car seen from behind and above, at 1280x720 and the lowest quality, as the city builds it: stock for 0, in the
/// show car's decals, accessories and rims for 1, and in all it may wear for 2. The counters are what one frame
/// draws, the ground's camera included.
void DrawCityCar(benchmark::State& state) {
    Window window({.offscreen = true});
    MainLoop loop;
    Renderer renderer(window);
    SceneTree scenes;
    testing_support::TestGround ground;
    const auto data = state.range(0) == 2 ? AllItMayWear() : VehicleFactory::LoadShopCarDataAsset("Bellwether");
    if (state.range(0) == 1) {
        const auto show =
            ReadJsonFile<std::shared_ptr<CarTuningData>>(ContentFolder() / "../tests/game/decals/show_build.json");
        // Just these three parts are replaced; the rest of the tuning stays as loaded.
        data->tuning->decalsGroups = show->decalsGroups;
        data->tuning->accessoryGroups = show->accessoryGroups;
        data->tuning->customRims = show->customRims;
    }
    ground.Spawn(data);
    Node::Create("Camera").AddComponent<Camera>().GetNode().SetPose({0, 2.5f, -6}, FromEuler({15, 0, 0}));
    // An untimed first capture, so what is done once for a new scene stays out of the figure.
    renderer.Capture();

    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.Capture());
    state.counters["draws"] = renderer.FrameStats().draws;
    state.counters["triangles"] = renderer.FrameStats().triangles;
    loop.AbandonTasks();
    scenes.Clear();
}
BENCHMARK(DrawCityCar)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
