#pragma once

#include "game/api/events/game_event_service.h"
#include "game/events/city/gameplay_event_data.h"
#include "game/events/flow/game_event_results.h"
#include "game/events/flow/game_event_state.h"
#include "game/vehicle/stats/vehicle_stats.h"

namespace game {

class CarSettings;
class FreerideContext;
class GameContext;
class GameplayContext;
struct GameEventsController;

/// Puts together what the server is told when a session ends: the event's result under "data", and what the car
/// has counted under "vehicle.stats". Both go as JSON text. A key set twice keeps the last value.
class BaseGameEventResultsBuilder {
public:
    template <IGameEventResult Result>
    BaseGameEventResultsBuilder& AddResults(Result& result) {
        parameters["data"] = ToJsonText(result);
        return *this;
    }
    BaseGameEventResultsBuilder& AddVehicleStatistic(const std::optional<CurrentVehicleStats>& stats);
    void Set(const std::string& key, Json value) { parameters[key] = std::move(value); }
    EventParameters Build() { return std::move(parameters); }

private:
    EventParameters parameters;
};

/// One run of an event, and its session on the server. Each kind of event derives its own. No failure of the
/// server stops the event: a session that could not be opened leaves it without an id, and what needs the id then
/// does nothing.
class GameEventContext : public IGameEventStateContext {
public:
    GameEventContext(GameplayEventType eventType, GameplayContext& context);

    Task<GameEventWrapper> RegisterNewGame();
    /// Also hands in what the car has counted since it was last asked, so two stops never count a metre twice.
    template <IGameEventResult Result>
    Task<bool> StopGameAndSendResult(Result result) {
        return StopGameWithParameters(BaseGameEventResultsBuilder().AddResults(result));
    }
    /// With parameters of the caller's own, to which the car's statistics are added.
    Task<bool> StopGameAndSendResult(EventParameters props);
    Task<bool> AbortGame();
    /// Asks the server for the reward of the stopped session, and then the wallet that it has been paid into. Never
    /// null; without a session it holds nothing.
    Task<std::shared_ptr<Currency>> TakeReward();

    /// From the pause menu. Here it only aborts the session; an event that can be left so goes on to free ride.
    virtual void AbortGameEventAndGotToFreeride();
    virtual void ExitEvent() { GoToFreeride(); }
    virtual void ResumeGame();
    void GoToFreeride() const;
    /// Aborts this run and starts the same city event anew, with a session of its own.
    void RestartGamEvent();

    void Log(std::string_view message) const override;

    GameplayEventType EventType() const { return eventType; }
    /// The VIN of the player's car in this visit, which a leaderboard record names; empty without one.
    std::string VehicleId() const;
    FreerideContext& Freeride() const;
    GameContext& GetGameContext() const;
    GameEventsController& EventsController() const;
    /// Of the city's place whose event runs; empty when there is none.
    GameplayEventDataScriptable CurrentCityEventData() const;
    /// The model of the player's car, as the leaderboards know it; empty without a car.
    std::string PlayerCarModel() const;

    /// None until the server has opened the session, and again once it is closed.
    const std::optional<GameEventWrapper>& CurrentGameEvent() const { return currentGameEvent; }
    /// For an event whose session ends with its state: nothing later can stop or abort it again.
    void ForgetCurrentGameEvent() { currentGameEvent.reset(); }

    const Ref<GameplayContext> context;

private:
    std::optional<GameEventWrapper> currentGameEvent;
    Task<bool> StopGameWithParameters(BaseGameEventResultsBuilder parameters);
    std::optional<CurrentVehicleStats> TakeVehicleStatistics() const;

    const GameplayEventType eventType;
};

} // namespace game
