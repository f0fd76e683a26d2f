/*
 * Passes the wishes of the city's screens on: event changes to the city's event machine, input
 * modes to the input machine, and the map's events to the holder, or to nobody until one is set.
 * Only the way to the garage has steps in order, as it waits for the ride's session to close
 * before it changes the game state.
 */
#include "game/events/freeride/freeride_context.h"

#include "game/core/states/game_states.h"
#include "game/events/city/city_game_events_holder.h"
#include "game/events/freeride/game_event_state_freeride.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/input/states/input_state_mashine.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

FreerideContext::FreerideContext(GameplayContext& gameplayContext)
    : IContext(*gameplayContext.gameContext), gameplayContext(gameplayContext) {}

void FreerideContext::SetVehicle(CarSettings& car) {
    currentVehicle = car;
    // The player has to exist by now; the car is stored in both places, and the event contexts
    // read its statistics from `currentVehicle`.
    gameplayContext->player->vehicle = car;
}

void FreerideContext::EnterFreerideGameMode() const {
    EventStateMachine().ChangeState<GameEventStateFreeride>();
}

Task<> FreerideContext::ExitFreerideGameMode() {
    // When another event is current this closes nothing, and the false it gives is dropped, so
    // `GoToGarage` goes straight on from a contest.
    co_await EventStateMachine().TryExitState<GameEventStateFreeride>();
}

Task<> FreerideContext::GoToGarage() {
    co_await ExitFreerideGameMode();
    // A rejected token has led to the login meanwhile, and taken the car away.
    if (gameContext->TryGet<GameplayContext>())
        gameContext->EnterGarageState();
}

void FreerideContext::SetInputStateUI() const {
    gameContext->inputStateMachine->Change<InputStateUI>();
}

void FreerideContext::SetInputStateGameplay() const {
    gameContext->inputStateMachine->Change<InputStateGameplay>();
}

void FreerideContext::ShowEvents() const {
    if (gameEventsHolder)
        gameEventsHolder->ShowEventsOnMap();
}

void FreerideContext::HideEvents() const {
    if (gameEventsHolder)
        gameEventsHolder->HideEventsOnMap();
}

FreerideContext& FreerideContext::SetGameEventsHolder(CityGameEventsHolder& holder) {
    gameEventsHolder = holder;
    return *this;
}

GameEventStateMachine& FreerideContext::EventStateMachine() const {
    return gameplayContext->city->EventStateMachine();
}

} // namespace game
