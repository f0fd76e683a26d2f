#include "game/api/events/game_event_service.h"

#include "game/core/records/ids.h"

namespace game {
namespace {

struct CreateGameDto {
    GameplayEventType type{};
    std::optional<EventParameters> params;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("parameters", params);
    }
};

struct CreateGameDtoResponse {
    std::optional<std::string> id;
    GameplayEventType type{};
    std::optional<std::string> sign;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("type", type);
        fields("sign", sign);
    }
};

/// The server knows the player and keeps the time, so `uid`, `endTime` and `duration` travel empty.
struct StopGameDto {
    std::optional<std::string> id;
    UID uid;
    GameplayEventType type{};
    DateTime endTime;
    TimeSpan duration{};
    std::optional<EventParameters> params;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("uid", uid);
        fields("type", type);
        fields("endTime", endTime);
        fields("dur", duration);
        fields("parameters", params);
    }
};

struct AbortGameDto {
    std::optional<std::string> id;
    GameplayEventType type{};

    void Describe(Fields& fields) {
        fields("id", id);
        fields("type", type);
    }
};

} // namespace

Task<GameEventWrapper> GameEventService::StartGame(GameplayEventType type) {
    const auto reply = co_await client->SendAsync<CreateGameDtoResponse>("game/event/start", CreateGameDto{type});
    co_return GameEventWrapper{{.id = reply.id, .type = reply.type, .sign = reply.sign}};
}

Task<bool> GameEventService::StopGameAndSendResult(std::optional<std::string> id, GameplayEventType type,
                                                   std::optional<EventParameters> props) {
    return client->SendAsync<bool>("game/event/stop",
                                   StopGameDto{.id = std::move(id), .type = type, .params = std::move(props)});
}

Task<bool> GameEventService::AbortGame(std::optional<std::string> id) {
    return client->SendAsync<bool>("game/event/abort", AbortGameDto{std::move(id)});
}

Task<std::shared_ptr<Currency>> GameEventService::GetGameEventReward(GameEventWrapper game) {
    co_return std::make_shared<Currency>(co_await client->SendAsync<Wallet>("game/event/reward", game.currentGame));
}

} // namespace game
