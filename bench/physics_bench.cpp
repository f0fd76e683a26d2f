#include "engine/physics/physics.h"
#include "engine/scene/scene_tree.h"
#include "support/plain_car.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

using testing_support::FlatMesh;
using testing_support::PlainCar;

/// 320,000 triangles and 4,000 props, half of them sleeping bodies.
void BuildCity() {
    Node::Create("Road").AddComponent<MeshCollider>(FlatMesh(400, 4));
    for (int i = 0; i < 4000; ++i) {
        Node& prop = Node::Create("Prop");
        prop.SetPosition({i % 64 * 20 - 640, 0.5f, 60 + i / 64 * 10});
        prop.AddComponent<BoxCollider>();
        if (i % 2)
            prop.AddComponent<Rigidbody>(25).Sleep();
    }
}

/// Cars that drive in circles. Aim: under 250 us with ten, and next to nothing with none.
void StepOfCarsInACity(benchmark::State& state) {
    MainLoop loop;
    Physics physics;
    SceneTree scenes;
    BuildCity();
    for (int i = 0; i < state.range(); ++i) {
        const PlainCar car({i * 100 - 500, 0, -100});
        car.SetAll(&WheelSettings::motorTorque, 60);
        car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 10;
    }
    for (int step = 0; step < 1200; ++step)
        loop.RunFrame(Time::step);
    for (auto _ : state)
        loop.RunFrame(Time::step);
}
BENCHMARK(StepOfCarsInACity)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

/// Mostly the making of the `CollisionMesh`, which a game can do in the background.
void LoadACity(benchmark::State& state) {
    for (auto _ : state) {
        MainLoop loop;
        Physics physics;
        SceneTree scenes;
        BuildCity();
        loop.RunFrame(Time::step);
    }
}
BENCHMARK(LoadACity)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
