/*
 * Moves the game between states whose exits and entries may both wait. `Change` lets the old state
 * finish its exit and then calls `Enter`; `latestChange` tells a resumed call whether a newer one
 * has overtaken it. `entry` holds the running entry, so that the next change can stop it.
 */
#include "game/core/states/game_state_machine.h"

#include "engine/base/log.h"
#include "engine/base/text/type_name.h"

namespace game {
namespace {

std::string NameOf(const IGameState& state) {
    return FullTypeName(typeid(state));
}

} // namespace

IGameState& GameStateMachine::Find(std::type_index state) const {
    const auto found = states.find(state);
    if (found == states.end())
        throw Error("There is no such game state");
    return *found->second;
}

Task<> GameStateMachine::Change(std::type_index state) {
    // A state that is being left does not count as active, so asking for it again waits for its
    // exit and enters it anew.
    if (&Find(state) == activeState.Find() && !exit)
        co_return;

    // Two changes during one exit may take 5 and 6. Both wait for that exit, then the first no
    // longer finds its 5 and gives up, and the second enters.
    const int change = ++latestChange;
    StopWaitingEntry();
    if (activeState)
        co_await ExitOnce();
    if (change == latestChange)
        co_await Enter(state);
}

Task<> GameStateMachine::Enter(std::type_index state) {
    activeState = Find(state);
    const int change = ++latestChange;
    StopWaitingEntry();
    LogInfo("Enter state {0}", NameOf(*activeState));

    const Task<> entering = activeState->Enter();
    if (change == latestChange) // unless it has already moved on by itself
        entry = entering;
    co_await entering;
}

// An entry that asks for the change itself knows what it is doing, and runs to its end.
void GameStateMachine::StopWaitingEntry() {
    if (const Task<> earlier = std::exchange(entry, {}); !earlier.IsRunning())
        earlier.Stop();
}

Task<> GameStateMachine::ExitOnce() {
    if (exit)
        co_return co_await exit->GetTask();

    const CompletionSource<> done = exit.emplace();
    LogInfo("Ext State {0}", NameOf(*activeState));
    try {
        co_await activeState->Exit();
    } catch (...) {
        exit.reset();
        done.Cancel();
        throw;
    }
    // Cleared before the waiters are told, so a change that resumes there does not find an exit
    // that is already over.
    exit.reset();
    done.Complete();
}

} // namespace game
