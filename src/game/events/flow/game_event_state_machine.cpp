#include "game/events/flow/game_event_state_machine.h"

#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "game/events/dance/dance_states.h"
#include "game/events/freeride/game_event_state_freeride.h"
#include "game/events/hopping/hopping_context.h"
#include "game/events/pizza/pizza_delivery.h"
#include "game/events/races/checkpoint/checkpoint_race.h"
#include "game/events/races/navigation/navigation_race.h"
#include "game/events/repeater/repeater_state.h"

namespace game {
namespace {

using enum GameplayEventType;

/// The types that a city event may carry. The others name no event of their own.
constexpr std::array startable{NONE,    CLASSIC_DANCE,   SHOW_DANCE, REPEAT_DANCE,
                               HOPPING, RACE_CHECKPOINT, FREE_RIDE,  NAVIGATION_RACE};

} // namespace

GameStateProvider::GameStateProvider(GameplayContext& context) {
    states[typeid(GameEventStateNone)] = std::make_shared<GameEventStateNone>();
    states[typeid(GameEventStateFreeride)] = std::make_shared<GameEventStateFreeride>(context);
    states[typeid(GameEventStateShowDance)] = std::make_shared<GameEventStateShowDance>(context);
    states[typeid(GameEventStateClassicDance)] = std::make_shared<GameEventStateClassicDance>(context);
    states[typeid(GameEventRepeaterDanceState)] = std::make_shared<GameEventRepeaterDanceState>(context);
    // Only by its class: no place in the city offers it yet.
    states[typeid(GameEventPizzaDelivery)] = std::make_shared<GameEventPizzaDelivery>(context);
    states[typeid(GameEventStateHopping)] = std::make_shared<GameEventStateHopping>(context);
    states[typeid(GameEventStateCheckpointRace)] = std::make_shared<GameEventStateCheckpointRace>(context);
    states[typeid(GameEventStateNavigationRace)] = std::make_shared<GameEventStateNavigationRace>(context);
}

std::shared_ptr<IGameEventState> GameStateProvider::ProvideByType(GameplayEventType type) const {
    if (std::ranges::find(startable, type) == startable.end())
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
    currentState = newState;
    co_return newState;
}

Task<> GameEventStateMachine::ExitCurrentState() {
    context = co_await currentState->ExitState(context);
}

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
