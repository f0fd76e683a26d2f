#include "game/events/dance/dance_states.h"

#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/events/city/city_event.h"
#include "game/events/dance/screens/classic_dance_dialog.h"
#include "game/events/dance/screens/show_dance_dialog.h"
#include "game/world/audio/music_manager_interface.h"
#include "game/world/freeride/gameplay_context.h"

namespace game {
namespace {

/// The stage of the dance that is being entered.
CityEvent& StageOf(const GameplayContext& gameplay) {
    if (!gameplay.city->currentCityEvent)
        throw Error("The dance has no place of its own in the city");
    return *gameplay.city->currentCityEvent;
}

/// Leaving a dance never waits for the song to fade, so that free ride opens its screens after these have closed.
void TakeDown(EventStaging& staging) {
    if (const auto music = ManagerLocator::Get<IMusicManager>())
        music->SmoothPause();
    staging.End();
    UI().CloseAllDialogs();
}

} // namespace

Task<EventStateContext> GameEventStateShowDance::EnterState(EventStateContext) {
    const Ref<CityEvent> stage = StageOf(*gameplayCtx);
    const std::shared_ptr<GameEventShowDanceContext> run = ctx =
        std::make_shared<GameEventShowDanceContext>(GameplayEventType::SHOW_DANCE, *gameplayCtx);
    co_await run->RegisterNewGame();
    GameplayContext& gameplay = *gameplayCtx;
    staging.Begin(*gameplay.freeride, *stage, false);
    UI().CloseAllDialogs();
    UI().Open<GameplayShowDanceDialog>(run);
    gameplay.freeride->SetInputStateGameplay();
    Signals::GameEvents.OnCurrentGameEventState.Raise(GameplayEventType::SHOW_DANCE);
    co_return run;
}

Task<EventStateContext> GameEventStateShowDance::ExitState(EventStateContext context) {
    TakeDown(staging);
    co_return context;
}

Task<EventStateContext> GameEventStateClassicDance::EnterState(EventStateContext) {
    const Ref<CityEvent> stage = StageOf(*gameplayCtx);
    const std::shared_ptr<GameEventClassicDanceContext> run = ctx =
        std::make_shared<GameEventClassicDanceContext>(*gameplayCtx);
    co_await run->RegisterNewGame();
    GameplayContext& gameplay = *gameplayCtx;
    staging.Begin(*gameplay.freeride, *stage, true);
    UI().CloseAllDialogs();
    UI().Open<GameplayClassicDanceDialog>(std::static_pointer_cast<GameEventShowDanceContext>(run));
    gameplay.freeride->SetInputStateGameplay();
    Signals::GameEvents.OnCurrentGameEventState.Raise(GameplayEventType::CLASSIC_DANCE);
    co_return run;
}

Task<EventStateContext> GameEventStateClassicDance::ExitState(EventStateContext context) {
    TakeDown(staging);
    co_return context;
}

} // namespace game
