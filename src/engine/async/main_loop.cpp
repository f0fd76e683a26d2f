/*
 * Turns real time into frames. `RunFrame` moves the clocks, then runs hooks, physics steps,
 * background results, waiting tasks and tweens in a fixed order. Systems join a phase through
 * `PhaseHook`. The clocks are static, so each new loop resets them.
 */
#include "engine/async/main_loop.h"

#include "engine/async/background.h"
#include "engine/async/tween/tweens.h"
#include "engine/async/wait_lists.h"

#include <algorithm>

namespace engine {

Time::Clocks Time::clocks;

float Time::StepFraction() {
    // At 0.04 s two steps are done, up to 0.0333 s, so the fraction is 0.4. `RunSteps` may run a
    // step that ends just past `now`, which the clamp turns into 0.
    return static_cast<float>(std::clamp((clocks.now - FixedNow()) / step, 0.0, 1.0));
}

struct MainLoop::Services {
    Background background;
    detail::WaitLists waits;
    Tweens tweens;
};

MainLoop::MainLoop() : services(std::make_unique<Services>()) {
    Time::clocks = {};
}

MainLoop::~MainLoop() {
    AbandonTasks();
}

void MainLoop::AbandonTasks() {
    // Destroying the coroutines first takes their waiters out of every ring, so nothing the
    // services drop afterwards can resume them.
    detail::Frame::DestroyAll();
    services->background.Abandon();
    services->waits.Abandon();
    services->tweens.KillAll();
}

void MainLoop::RunFrame(double realSeconds) {
    Time::Clocks& clocks = Time::clocks;
    // A stall of 2 s counts as 0.25 s, about 15 steps at scale 1.
    const double gameSeconds = std::min(realSeconds, longestFrame) * clocks.scale;
    clocks.delta = static_cast<float>(gameSeconds);
    clocks.unscaledDelta = static_cast<float>(realSeconds);
    clocks.now += gameSeconds;
    clocks.unscaledNow += realSeconds;
    ++clocks.frameCount;
    services->waits.BeginFrame();
    services->background.BeginFrame();

    Run(Phase::Input);
    RunSteps();
    Run(Phase::Interpolate);
    Run(Phase::Update);
    services->background.Deliver();
    services->waits.ResumeAfterUpdate();
    services->tweens.Advance();
    Run(Phase::LateUpdate);
    services->waits.ResumeAfterLateUpdate();
    Run(Phase::Cleanup);
    Run(Phase::Layout);
    Run(Phase::Present);
}

void MainLoop::RunSteps() {
    constexpr double roundOff = 1e-6; // frames as long as a step must give exactly one step each
    Time::Clocks& clocks = Time::clocks;
    while (Time::FixedNow() + Time::step <= clocks.now + roundOff) {
        // Counting first makes `FixedNow` the end of this step, which `Now` returns while `inStep`
        // is set.
        ++clocks.stepCount;
        clocks.inStep = true;
        Run(Phase::BeginStep);
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
        services->waits.ResumeAfterStep();
        clocks.inStep = false;
    }
}

void MainLoop::Run(Phase phase) {
    // A hook added to this phase while it runs lands at the end of the list and still gets its
    // turn.
    for (const std::function<void()>& hook : hooks[static_cast<int>(phase)])
        Guarded(hook);
}

PhaseHook::PhaseHook(Phase phase, std::function<void()> work)
    : list(MainLoop::Get().hooks[static_cast<int>(phase)]), place(list.insert(list.end(), std::move(work))) {}

PhaseHook::~PhaseHook() {
    list.erase(place);
}

} // namespace engine
