#include "game/events/flow/game_event_context.h"

#include "game/vehicle/car/car_settings.h"

namespace game {

Task<> GameEventContext::RegisterNewGame() {
    currentGameEvent = co_await Services::Get<GameEventService>()->StartGame(eventType);
}

Task<bool> GameEventContext::StopGameAndSendResult(Json result) {
    if (!currentGameEvent)
        co_return false;
    EventParameters parameters;
    parameters["data"] = ToJsonText(result);
    if (vehicle && vehicle->statistics)
        parameters["vehicle.stats"] = ToJsonText(vehicle->statistics->GetAllStatistics());
    co_return co_await Services::Get<GameEventService>()->StopGameAndSendResult(currentGameEvent->ID(),
                                                                                currentGameEvent->Type(), parameters);
}

Task<bool> GameEventContext::AbortGame() {
    co_return currentGameEvent&& co_await Services::Get<GameEventService>()->AbortGame(currentGameEvent->ID());
}

} // namespace game
