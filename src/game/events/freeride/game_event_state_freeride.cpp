/*
 * Runs free ride as an event of the city: entry opens a session and then sets up the map, camera,
 * driving screen and input, while exit closes the session and clears the map. One state object
 * serves runs that may overlap, so both methods copy `ctx` before they wait, and `entries` tells a
 * late exit whether a newer ride has begun.
 */
#include "game/events/freeride/game_event_state_freeride.h"

#include "game/events/flow/contest_kind.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/freeride/screens/gameplay_control_dialog.h"
#include "game/world/cameras/freeride_camera_manager.h"

namespace game {

Task<> GameEventFreerideContext::EndEventGame() {
    gameResult = {};
    co_await StopGameAndSendResult(gameResult);
}

GameEventStateFreeride::GameEventStateFreeride(GameplayContext& context) : freerideContext(*context.freeride) {}

Task<EventStateContext> GameEventStateFreeride::EnterState(EventStateContext) {
    ++entries;
    ctx = std::make_shared<GameEventFreerideContext>(GameplayEventType::FREE_RIDE, *freerideContext->gameplayContext);
    // Another entry may replace `ctx` during the wait below; the copy makes this one return the
    // context whose session it opened.
    const std::shared_ptr<GameEventFreerideContext> run = ctx;
    co_await run->RegisterNewGame();
    freerideContext->ShowEvents();
    freerideContext->freerideCamera->LoadSavedCamera();
    UI().Open<GameplayControlDialog>(Share(&*freerideContext));
    freerideContext->SetInputStateGameplay();
    co_return run;
}

Task<EventStateContext> GameEventStateFreeride::ExitState(EventStateContext) {
    const std::shared_ptr<GameEventFreerideContext> ending = ctx;
    // If this is 1 and a new entry comes during the wait, `entries` becomes 2 and the events stay
    // on the map.
    const int entry = entries;
    if (ending)
        co_await ending->EndEventGame();
    // A stop that is answered late must not take the events off the map of the ride that has begun since.
    if (entry == entries)
        freerideContext->HideEvents();
    co_return ending;
}

namespace {

const ContestKind kind({.type = GameplayEventType::FREE_RIDE,
                        .name = "Free Ride",
                        .state = &ContestKind::StateOf<GameEventStateFreeride>});

} // namespace

} // namespace game
