/*
 * Quiets what may still run from play, loads the transition scene and opens the login menu, whose
 * closing moves the game on to GameStateAfterLogin.
 */
#include "game/app/states/game_state_login.h"

#include "engine/platform/device.h"
#include "game/api/profiles/social_service.h"
#include "game/app/login/main_menu_dialog.h"
#include "game/app/startup/game_manager.h"
#include "game/app/states/game_state_after_login.h"
#include "game/core/registry/registries.h"
#include "game/input/states/input_state_mashine.h"
#include "game/world/audio/music_manager_interface.h"
#include "game/world/loading/transition_scene.h"

namespace game {

Task<> GameStateLogin::Enter() {
    Services::Get<SocialService>()->StopHeartbeatTask();
    co_await sceneLoader->Load(TRANSITION_SCENE);

    if (const auto radio = ManagerLocator::Get<IMusicManager>(); radio->IsPlaying())
        radio->Pause();
    KeepScreenAwake(false);
    Time::SetScale(1);
    GameManager::ins->DisableIdleTimeout();
    ctx->inputStateMachine->Change<InputStateUI>();
    // Has to come before the menu is opened, or it would close the menu as well.
    UI().CloseAllDialogs();
    UI().Open<MainMenuDialog>(WhenClosed(Bind(this, &GameStateLogin::GoToNextState)), ctx);
}

Task<> GameStateLogin::Exit() {
    UI().CloseAllDialogs();
    return {};
}

// Called through WhenClosed, so it returns nothing and does not wait for the state change.
void GameStateLogin::GoToNextState() {
    ctx->ChangeState<GameStateAfterLogin>();
}

} // namespace game
