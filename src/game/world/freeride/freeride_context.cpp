/*
 * Starts and ends a free drive. The session is registered before the camera, the dialog and the
 * gameplay input are set up, and its result is sent before the change to the garage.
 */
#include "game/world/freeride/freeride_context.h"

#include "game/core/states/game_state_garage.h"
#include "game/input/states/input_state_mashine.h"
#include "game/world/freeride/screens/gameplay_control_dialog.h"

namespace game {

Task<> FreerideContext::EnterFreerideGameMode() {
    session = std::make_shared<GameEventContext>(GameplayEventType::FREE_RIDE, currentVehicle);
    co_await session->RegisterNewGame();
    freerideCamera->LoadSavedCamera();
    UI().Open<GameplayControlDialog>(Share(this));
    SetInputStateGameplay();
}

Task<> FreerideContext::GoToGarage() {
    // The session is taken out before the wait, so a second call in the meantime finds none and
    // sends no second result.
    if (const auto ending = std::exchange(session, nullptr))
        co_await ending->StopGameAndSendResult(Json::Members{});
    // A rejected token has led to the login meanwhile, and taken the car away.
    if (gameContext->TryGet<FreerideContext>())
        gameContext->ChangeState<GameStateGarage>();
}

void FreerideContext::SetInputStateUI() const {
    gameContext->inputStateMachine->Change<InputStateUI>();
}

void FreerideContext::SetInputStateGameplay() const {
    gameContext->inputStateMachine->Change<InputStateGameplay>();
}

} // namespace game
