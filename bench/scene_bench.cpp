/*
 * Times two costs of the engine core: a frame over a scene of 10,000 nodes, of which each tenth
 * has a component that counts in Update, and starting a task that waits on a signal and then
 * resuming it.
 */
#include "engine/async/waits.h"
#include "engine/scene/scene_tree.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

class Idle : public Component {};

class Counter : public Component {
public:
    Task<> CountAfter(Task<> signal) {
        co_await signal;
        ++count;
    }

private:
    void Update() override { ++count; }

    long count = 0;
};

/// Aim: under 50 us.
void FrameOf10000NodesWith1000Updating(benchmark::State& state) {
    MainLoop loop;
    SceneTree scenes;
    for (int i = 0; i < 10'000; ++i) {
        Node& node = Node::Create("Node");
        if (i % 10 == 0)
            node.AddComponent<Counter>();
        else
            node.AddComponent<Idle>();
    }
    // The first frame stays untimed, so work that new components need just once is not measured.
    loop.RunFrame(Time::step);
    for (auto _ : state)
        loop.RunFrame(Time::step);
}
BENCHMARK(FrameOf10000NodesWith1000Updating)->Unit(benchmark::kMicrosecond);

/// Aim: under 200 ns.
void StartAndResumeATask(benchmark::State& state) {
    const auto counter = std::make_shared<Counter>();
    for (auto _ : state) {
        const CompletionSource<> signal;
        counter->CountAfter(signal.GetTask());
        signal.Complete();
    }
}
BENCHMARK(StartAndResumeATask);

} // namespace
} // namespace engine
