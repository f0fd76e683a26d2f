/*
 * Brings a dance onto its place in the city and takes it down again. Entering makes a run, waits
 * for its registration, stages the place and opens the dance screen, which shares the run with the
 * state; leaving pauses the music, ends the staging and closes the dialogs. One template serves
 * both dances, and the constants at the end describe each of them as a contest kind.
 */
#include "game/events/dance/dance_states.h"

#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/events/city/city_event.h"
#include "game/events/dance/screens/classic_dance_dialog.h"
#include "game/events/dance/screens/show_dance_dialog.h"
#include "game/events/flow/contest_kind.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {

template <class Context, class Dialog, GameplayEventType Kind, bool decorated>
Task<EventStateContext> GameEventStateDance<Context, Dialog, Kind, decorated>::EnterState(EventStateContext) {
    GameplayContext& gameplay = *gameplayCtx;
    // Checked before anything is made or registered, so a dance without a place fails with the
    // game still as it was.
    if (!gameplay.city->CurrentCityEvent())
        throw Error("The dance has no place of its own in the city");
    const Ref<CityEvent> stage = *gameplay.city->CurrentCityEvent();
    const std::shared_ptr<Context> run = ctx = std::make_shared<Context>(Kind, gameplay);
    co_await run->RegisterNewGame();
    staging.Begin(*gameplay.freeride, *stage, decorated);
    UI().CloseAllDialogs();
    UI().Open<Dialog>(std::static_pointer_cast<GameEventShowDanceContext>(run));
    gameplay.freeride->SetInputStateGameplay();
    // Comes last, so listeners find the dance screen already open and input already in its
    // gameplay state.
    Signals::GameEvents.OnCurrentGameEventState.Raise(Kind);
    co_return run;
}

/// Leaving never waits for the song to fade, so that free ride opens its screens after these have closed.
template <class Context, class Dialog, GameplayEventType Kind, bool decorated>
Task<EventStateContext> GameEventStateDance<Context, Dialog, Kind, decorated>::ExitState(EventStateContext context) {
    if (const auto music = ManagerLocator::Get<IMusicManager>())
        music->SmoothPause();
    staging.End();
    UI().CloseAllDialogs();
    co_return context;
}

// The bodies above are compiled here for these two dances; another dance needs its own line here
// and an extern one in the header.
template class GameEventStateDance<GameEventShowDanceContext, GameplayShowDanceDialog, GameplayEventType::SHOW_DANCE,
                                   false>;
template class GameEventStateDance<GameEventClassicDanceContext, GameplayClassicDanceDialog,
                                   GameplayEventType::CLASSIC_DANCE, true>;

namespace {

const ContestKind classic({.type = GameplayEventType::CLASSIC_DANCE,
                           .name = "Classic Dance",
                           .state = &ContestKind::StateOf<GameEventStateClassicDance>});
const ContestKind show({.type = GameplayEventType::SHOW_DANCE,
                        .name = "Show Dance",
                        .state = &ContestKind::StateOf<GameEventStateShowDance>});

} // namespace

} // namespace game
