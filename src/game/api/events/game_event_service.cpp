#include "game/api/events/game_event_service.h"

namespace game {

Task<GameEventWrapper> GameEventService::StartGame(GameplayEventType type) {
    co_return GameEventWrapper{
        co_await client->SendAsync<wire::EventSession>("game/event/start", wire::EventSession{.type = type})};
}

Task<bool> GameEventService::StopGameAndSendResult(std::optional<std::string> id, GameplayEventType type,
                                                   std::optional<EventParameters> props) {
    return client->SendAsync<bool>(
        "game/event/stop",
        wire::EventStop{.id = std::move(id), .type = type, .parameters = std::move(props).value_or(EventParameters{})});
}

Task<bool> GameEventService::AbortGame(std::optional<std::string> id) {
    return client->SendAsync<bool>("game/event/abort", wire::EventSession{.id = std::move(id)});
}

Task<std::shared_ptr<Currency>> GameEventService::GetGameEventReward(GameEventWrapper game) {
    co_return std::make_shared<Currency>(co_await client->SendAsync<Wallet>("game/event/reward", game.currentGame));
}

} // namespace game
