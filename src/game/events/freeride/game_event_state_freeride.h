#pragma once

#include "game/events/flow/game_event_context.h"

namespace game {

class FreerideContext;

/// Free ride has nothing to show but its session, which counts the distance.
struct GameEventFreerideResult {
    OrderedMap<std::string, std::string> GetDisplayResults() const { return {}; }
    void Describe(Fields&) {}
};

class GameEventFreerideContext final : public GameEventContext {
public:
    using GameEventContext::GameEventContext;

    /// Closes the session; what the server answers makes no difference.
    Task<> EndEventGame();

    GameEventFreerideResult gameResult;
};

/// Driving freely, the event that the city comes back to after every contest. While it runs the city's events are
/// on the map and the driving screen is open. Each entry opens a session of its own.
class GameEventStateFreeride final : public IGameEventState {
public:
    explicit GameEventStateFreeride(GameplayContext& context);

    GameplayEventType Type() const override { return GameplayEventType::FREE_RIDE; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    /// The events leave the map once the session is closed, unless free ride has been entered again meanwhile.
    Task<EventStateContext> ExitState(EventStateContext context) override;

private:
    const Ref<FreerideContext> freerideContext;
    std::shared_ptr<GameEventFreerideContext> ctx;
    int entries = 0;
};

} // namespace game
