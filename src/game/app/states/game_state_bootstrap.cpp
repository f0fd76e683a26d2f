/*
 * Shows the loading dialog for a frame, records a first launch, switches input to the UI and moves
 * on to login. If the terms are not yet accepted, the way to login leads through the terms dialog
 * and `OnTermsClosed`.
 */
#include "game/app/states/game_state_bootstrap.h"

#include "engine/async/waits.h"
#include "game/app/login/security_terms_dialog.h"
#include "game/app/states/game_state_login.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/states/input_state_mashine.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/ui/status/fps_display.h"

namespace game {
namespace {

void RecordFirstLaunch() {
    // Clearing the flag makes this a one-time step: later launches return here and leave the
    // stored time alone.
    if (!SettingsAssistant::FirstPrize.Get())
        return;
    SettingsAssistant::FirstPrize.Set(false);
    SettingsAssistant::LastLaunchTime.Set(DateTime::LocalNow());
}

} // namespace

Task<> GameStateBootstrap::Enter() {
    ApplySettings::DisplayFPS();
    UI().Open<LoadingDialog>(ctx);
    ctx->SetLoadingMessage("Initialize assets...");
    co_await NextFrame();
    UI().Close<LoadingDialog>();

    RecordFirstLaunch();
    ctx->inputStateMachine->Change<InputStateUI>();
    if (SettingsAssistant::isAcceptedTerms.Get())
        co_await GoToLoginState();
    else
        UI().Open<SecurityTermsDialog>(WhenClosed(Bind(this, &GameStateBootstrap::OnTermsClosed)));
}

void GameStateBootstrap::OnTermsClosed() {
    // Closing the dialog is not the same as accepting, so the setting is read again; without
    // acceptance the state stays.
    if (SettingsAssistant::isAcceptedTerms.Get())
        GoToLoginState();
}

Task<> GameStateBootstrap::GoToLoginState() {
    return ctx->ChangeState<GameStateLogin>();
}

} // namespace game
