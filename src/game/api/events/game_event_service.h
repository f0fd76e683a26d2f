#pragma once

#include "game/api/events/gameplay_event_type.h"
#include "game/api/services.h"
#include "game/core/records/currency.h"
#include "wire/events/event_session.h"

namespace game {

using wire::EventParameters;

/// Names a session to the server.
using GetGameRewardDto = wire::EventReward;

/// One event's session on the server. After a failed start it is empty, and the event goes on without one.
struct GameEventWrapper {
    GetGameRewardDto currentGame;

    const std::optional<std::string>& ID() const { return currentGame.id; }
    /// As the server answered it.
    GameplayEventType Type() const { return currentGame.type; }
    bool IsEmpty() const { return !ID() || ID()->empty(); }
};

/// A session is started, and then either stopped and asked for its reward, or aborted.
class GameEventService : public IApiService {
public:
    Task<GameEventWrapper> StartGame(GameplayEventType type);
    Task<bool> StopGameAndSendResult(std::optional<std::string> id, GameplayEventType type,
                                     std::optional<EventParameters> props);
    Task<bool> AbortGame(std::optional<std::string> id);
    /// Never null; after a failure it holds nothing.
    Task<std::shared_ptr<Currency>> GetGameEventReward(GameEventWrapper game);
};

} // namespace game
