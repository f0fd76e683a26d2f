#pragma once

#include "game/events/city/event_staging.h"
#include "game/events/dance/dance_contexts.h"
#include "game/events/freeride/gameplay_context.h"

namespace game {

class GameplayClassicDanceDialog;
class GameplayShowDanceDialog;

/// A dance on its stage: the player's car on the mark, the dance screen, and a session opened at once. Leaving takes
/// it all down and fades the song out. The dances differ only in their run, their screen, their kind and whether the
/// place's decoration goes up; both are made in the source file, which alone sees the screens.
template <class Context, class Dialog, GameplayEventType Kind, bool decorated>
class GameEventStateDance final : public IGameEventState {
public:
    explicit GameEventStateDance(GameplayContext& context) : gameplayCtx(context) {}

    GameplayEventType Type() const override { return Kind; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    Task<EventStateContext> ExitState(EventStateContext context) override;

private:
    const Ref<GameplayContext> gameplayCtx;
    std::shared_ptr<Context> ctx;
    EventStaging staging;
};

using GameEventStateShowDance =
    GameEventStateDance<GameEventShowDanceContext, GameplayShowDanceDialog, GameplayEventType::SHOW_DANCE, false>;
using GameEventStateClassicDance = GameEventStateDance<GameEventClassicDanceContext, GameplayClassicDanceDialog,
                                                       GameplayEventType::CLASSIC_DANCE, true>;

extern template class GameEventStateDance<GameEventShowDanceContext, GameplayShowDanceDialog,
                                          GameplayEventType::SHOW_DANCE, false>;
extern template class GameEventStateDance<GameEventClassicDanceContext, GameplayClassicDanceDialog,
                                          GameplayEventType::CLASSIC_DANCE, true>;

} // namespace game
