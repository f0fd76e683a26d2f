#pragma once

#include "engine/async/task.h"
#include "engine/async/time.h"
#include "engine/base/singleton.h"

#include <functional>
#include <list>
#include <memory>

namespace engine {

/// The parts of a frame, in order. The three step phases run once per physics step: not at all, or several times.
enum class Phase {
    Input,       ///< devices are read and their events dispatched
    BeginStep,   ///< bodies go back from their drawn poses to their true ones
    FixedUpdate, ///< components' step hooks
    Physics,     ///< the solver and its contacts; then waits for the next step resume
    Interpolate, ///< bodies are posed for this frame
    Update,      ///< components' frame hooks; then background work, waits and delays resume, and tweens move
    LateUpdate,  ///< components' late hooks; then waits for the end of the frame resume
    Cleanup,     ///< what was destroyed during the frame goes
    Layout,      ///< screens are laid out
    Present,     ///< sound and picture
};

/// Runs frames: advances the clocks, calls the systems phase by phase and resumes waiting tasks.
/// When it goes, every task that is still waiting is freed.
class MainLoop : public Singleton<MainLoop> {
public:
    /// A longer frame counts as this long in game time, so that a stall is not followed by a flood of steps.
    static constexpr double longestFrame = 0.25;

    MainLoop();
    ~MainLoop();

    void RunFrame(double realSeconds);

    /// Frees every task that is still waiting, with all that it holds. The owner of the systems calls this before
    /// taking them down, so that nothing a task holds outlives its system.
    void AbandonTasks();

private:
    friend class PhaseHook;

    void RunSteps();
    void Run(Phase phase);

    std::list<std::function<void()>> hooks[static_cast<int>(Phase::Present) + 1];
    struct Services;
    std::unique_ptr<Services> services;
};

/// Gives a system its place in every frame for as long as this exists. Hooks of one phase run in the order in
/// which they were made, and may not go during their own phase.
class PhaseHook {
public:
    PhaseHook(Phase phase, std::function<void()> work);
    PhaseHook(const PhaseHook&) = delete;
    PhaseHook& operator=(const PhaseHook&) = delete;
    ~PhaseHook();

private:
    std::list<std::function<void()>>& list;
    std::list<std::function<void()>>::iterator place;
};

} // namespace engine
