#pragma once

#include "game/events/city/event_staging.h"
#include "game/events/dance/dance_contexts.h"
#include "game/world/freeride/gameplay_context.h"

namespace game {

/// The show dance: the player's car on the stage, the dance screen, and a session opened at once. Leaving takes it
/// all down and fades the song out.
class GameEventStateShowDance final : public IGameEventState {
public:
    explicit GameEventStateShowDance(GameplayContext& context) : gameplayCtx(context) {}

    GameplayEventType Type() const override { return GameplayEventType::SHOW_DANCE; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    Task<EventStateContext> ExitState(EventStateContext context) override;

private:
    const Ref<GameplayContext> gameplayCtx;
    std::shared_ptr<GameEventShowDanceContext> ctx;
    EventStaging staging;
};

/// The classic dance, on its stage as the show dance is, with the place's decoration put up.
class GameEventStateClassicDance final : public IGameEventState {
public:
    explicit GameEventStateClassicDance(GameplayContext& context) : gameplayCtx(context) {}

    GameplayEventType Type() const override { return GameplayEventType::CLASSIC_DANCE; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    Task<EventStateContext> ExitState(EventStateContext context) override;

private:
    const Ref<GameplayContext> gameplayCtx;
    std::shared_ptr<GameEventClassicDanceContext> ctx;
    EventStaging staging;
};

} // namespace game
