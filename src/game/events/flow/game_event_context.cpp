/*
 * Ties one run of an event to its server session. `RegisterNewGame` has to finish first, since it
 * stores the wrapper from which the stop, abort and reward calls take the session; without it they
 * give back false or an empty currency. Both public stops meet in `StopGameWithParameters`, which
 * adds the car's statistics before sending. The remaining methods reach the player, the car and
 * the city through the shared `context`.
 */
#include "game/events/flow/game_event_context.h"

#include "engine/base/log.h"
#include "game/api/wallet/currency_service.h"
#include "game/events/city/city_event.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/input/states/input_state_mashine.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

BaseGameEventResultsBuilder&
BaseGameEventResultsBuilder::AddVehicleStatistic(const std::optional<CurrentVehicleStats>& stats) {
    // Without statistics the key is left out altogether, not sent as null.
    if (stats)
        parameters["vehicle.stats"] = ToJsonText(*stats);
    return *this;
}

GameEventContext::GameEventContext(GameplayEventType eventType, GameplayContext& context)
    : context(context), eventType(eventType) {}

Task<GameEventWrapper> GameEventContext::RegisterNewGame() {
    currentGameEvent = co_await Services::Get<GameEventService>()->StartGame(eventType);
    co_return *currentGameEvent;
}

Task<bool> GameEventContext::StopGameAndSendResult(EventParameters props) {
    BaseGameEventResultsBuilder parameters;
    // The caller's keys go in first, so a "vehicle.stats" among them gives way to the car's own
    // whenever the car has statistics.
    for (auto& [key, value] : props)
        parameters.Set(key, std::move(value));
    return StopGameWithParameters(std::move(parameters));
}

Task<bool> GameEventContext::StopGameWithParameters(BaseGameEventResultsBuilder parameters) {
    // The statistics are read even without a session, since reading them starts the count again.
    parameters.AddVehicleStatistic(TakeVehicleStatistics());
    if (!currentGameEvent)
        co_return false;
    co_return co_await Services::Get<GameEventService>()->StopGameAndSendResult(
        currentGameEvent->ID(), currentGameEvent->Type(), parameters.Build());
}

Task<bool> GameEventContext::AbortGame() {
    if (!currentGameEvent)
        co_return false;
    co_return co_await Services::Get<GameEventService>()->AbortGame(currentGameEvent->ID());
}

Task<std::shared_ptr<Currency>> GameEventContext::TakeReward() {
    if (!currentGameEvent)
        co_return std::make_shared<Currency>();
    const std::shared_ptr<Currency> reward =
        co_await Services::Get<GameEventService>()->GetGameEventReward(*currentGameEvent);
    // The answer is dropped here, but awaiting it holds the reward back until the wallet request
    // has ended.
    co_await Services::Get<CurrencyService>()->Get();
    co_return reward;
}

void GameEventContext::AbortGameEventAndGotToFreeride() {
    // Not awaited, so the caller goes on without the server's answer.
    AbortGame();
}

void GameEventContext::ResumeGame() {
    Log("Resume game ");
    GetGameContext().inputStateMachine->Change<InputStateGameplay>();
}

void GameEventContext::GoToFreeride() const {
    Freeride().EnterFreerideGameMode();
}

void GameEventContext::RestartGamEvent() {
    // The abort is asked for while this context still holds the old session; the entry started
    // below may then open the next one. With no current place, only the abort happens.
    AbortGame();
    CityContext& city = *context->city;
    if (city.CurrentCityEvent())
        city.StartEvent(*city.CurrentCityEvent());
}

void GameEventContext::Log(std::string_view message) const {
    LogInfo("GameEventContext: {}", message);
}

std::string GameEventContext::VehicleId() const {
    const auto& player = context->player;
    return player && player->vehicleData ? player->vehicleData->vin.ToString() : "";
}

FreerideContext& GameEventContext::Freeride() const {
    return *context->freeride;
}

GameContext& GameEventContext::GetGameContext() const {
    return *context->gameContext;
}

GameEventsController& GameEventContext::EventsController() const {
    return context->city->eventsController;
}

GameplayEventDataScriptable GameEventContext::CurrentCityEventData() const {
    // `CurrentCityEvent` returns by value, and binding the result to a const reference keeps it
    // alive to the end of the function.
    const Ref<CityEvent>& place = context->city->CurrentCityEvent();
    return place ? place->eventData : GameplayEventDataScriptable{};
}

std::string GameEventContext::PlayerCarModel() const {
    const auto& car = context->player ? context->player->vehicleData : nullptr;
    return car ? car->vin.GetVehicleBaseName() : "";
}

std::optional<CurrentVehicleStats> GameEventContext::TakeVehicleStatistics() const {
    const Ref<CarSettings>& car = context->freeride->currentVehicle;
    // No car in the city and a car without statistics end alike: the stop still goes out, only
    // without the car's part.
    if (!car || !car->statistics)
        return std::nullopt;
    return car->statistics->GetAllStatistics();
}

} // namespace game
