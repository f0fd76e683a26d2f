#pragma once

#include "game/api/events/game_event_service.h"

namespace game {

class CarSettings;

/// One run of an event, and its session on the server. No failure of the server stops the event.
class GameEventContext : public Object {
public:
    GameEventContext(GameplayEventType eventType, Ref<CarSettings> vehicle) : eventType(eventType), vehicle(vehicle) {}

    Task<> RegisterNewGame();
    /// Also hands in what the car has counted since it was last asked.
    Task<bool> StopGameAndSendResult(Json result);
    Task<bool> AbortGame();

    const GameplayEventType eventType;
    std::optional<GameEventWrapper> currentGameEvent;

private:
    Ref<CarSettings> vehicle;
};

} // namespace game
