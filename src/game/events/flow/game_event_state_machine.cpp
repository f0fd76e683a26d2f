/*
 * Builds one state object for each runnable kind and moves the city from one to the next.
 * `ChangeState` starts the exit of the current state without waiting, awaits the entry of the new
 * one, and only then makes it current. Exit and entry both write the shared `context`, so
 * `currentState` is what decides whether a finished exit may still store its result.
 */
#include "game/events/flow/game_event_state_machine.h"

#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "game/events/flow/contest_kind.h"

namespace game {

GameStateProvider::GameStateProvider(GameplayContext& context) {
    states[typeid(GameEventStateNone)] = std::make_shared<GameEventStateNone>();
    // The table is read once, here: a kind registered after the provider is built gets no state.
    // Kinds without a factory are skipped.
    for (const ContestKindInfo& kind : ContestKind::All())
        if (kind.state) {
            std::shared_ptr<IGameEventState> state = kind.state(context);
            // `typeid` of the dereferenced object gives its concrete class, the same key that
            // `Provide<T>` looks up with `typeid(T)`.
            const IGameEventState& made = *state;
            states[typeid(made)] = std::move(state);
        }
}

std::shared_ptr<IGameEventState> GameStateProvider::ProvideByType(GameplayEventType type) const {
    const ContestKindInfo* kind = ContestKind::Find(type);
    // NONE passes without a table entry, because the constructor adds its state itself. A kind
    // with `offered` false is refused here, though `Has` still reports it and `Provide<T>` still
    // finds it.
    if (type != GameplayEventType::NONE && !(kind && kind->state && kind->offered))
        throw Error("type is out of range: {}", static_cast<int>(type));
    const auto found = std::ranges::find(states, type, [](const auto& entry) { return entry.second->Type(); });
    if (found == states.end())
        throw Error("This State {0} is not registered in {1}", EnumName(type), "GameStateProvider");
    return found->second;
}

bool GameStateProvider::Has(GameplayEventType type) const {
    return std::ranges::any_of(states, [type](const auto& entry) { return entry.second->Type() == type; });
}

std::shared_ptr<IGameEventState> GameStateProvider::Provide(std::type_index type, std::string_view name) const {
    const auto found = states.find(type);
    if (found == states.end())
        throw Error("This State {0} is not registered in {1}", name, "GameStateProvider");
    return found->second;
}

Task<std::shared_ptr<IGameEventState>> GameEventStateMachine::ChangeState(GameplayEventType type) {
    const std::shared_ptr<IGameEventState> state = stateProvider.ProvideByType(type);
    Log(fmt::format("Change State to {}", EnumName(type)));
    co_return co_await ChangeState(state);
}

Task<std::shared_ptr<IGameEventState>> GameEventStateMachine::ChangeState(std::shared_ptr<IGameEventState> newState) {
    if (!newState)
        throw NullReference("State to change can't be null");
    Log(fmt::format("Start Change State to {}", EnumName(newState->Type())));
    if (currentState)
        ExitInBackground(currentState);

    Log(fmt::format("Before enter new State {}", EnumName(newState->Type())));
    context = co_await newState->EnterState(context);
    Log(fmt::format("After enter new State {}", EnumName(newState->Type())));
    // Set only after the entry is done. Leaving A for B, an exit of A that ends during B's entry
    // still finds A current and stores its context, which B's then replaces; one that ends later
    // finds B and stores nothing. If the entry throws, A stays the current state although its exit
    // has begun.
    currentState = newState;
    co_return newState;
}

// Needs a current state, which `TryExitState` ensures by its cast before calling this.
Task<> GameEventStateMachine::ExitCurrentState() {
    context = co_await currentState->ExitState(context);
}

// The state is taken by value, so the coroutine keeps it alive while `currentState` moves on to
// another.
Task<> GameEventStateMachine::ExitInBackground(std::shared_ptr<IGameEventState> leaving) {
    Log(fmt::format("Before exit current State {}", EnumName(leaving->Type())));
    const EventStateContext exited = co_await leaving->ExitState(context);
    // An exit that ends after the next event has been entered must not take that event's context from it.
    if (currentState == leaving)
        context = exited;
    if (currentState)
        Log(fmt::format("After exit current State {}", EnumName(currentState->Type())));
}

void GameEventStateMachine::Log(std::string_view message) const {
    if (isDebugMode)
        LogInfo("GameEventStateMachine: {}", message);
}

} // namespace game
