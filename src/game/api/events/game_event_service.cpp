/*
 * Opens, closes and settles an event's session through the API client. The id, type and sign that
 * StartGame receives travel in the wrapper, and GetGameEventReward sends them back as they are.
 */
#include "game/api/events/game_event_service.h"

#include "game/core/records/ids.h"

namespace game {
Task<GameEventWrapper> GameEventService::StartGame(GameplayEventType type) {
    const auto reply = co_await client->SendAsync<wire::EventSession>("game/event/start", wire::EventStart{type});
    // A failed call gives a default reply, which is how the wrapper comes out empty.
    co_return GameEventWrapper{{.id = reply.id, .type = reply.type, .sign = reply.sign}};
}

Task<bool> GameEventService::StopGameAndSendResult(std::optional<std::string> id, GameplayEventType type,
                                                   std::optional<EventParameters> props) {
    return client->SendAsync<bool>("game/event/stop",
                                   wire::EventResult{.id = std::move(id), .type = type, .params = std::move(props)});
}

Task<bool> GameEventService::AbortGame(std::optional<std::string> id) {
    return client->SendAsync<bool>("game/event/abort", wire::EventSession{std::move(id)});
}

Task<std::shared_ptr<Currency>> GameEventService::GetGameEventReward(GameEventWrapper game) {
    // The wallet becomes a new object even when the call has failed.
    co_return std::make_shared<Currency>(co_await client->SendAsync<Wallet>("game/event/reward", game.currentGame));
}

} // namespace game
