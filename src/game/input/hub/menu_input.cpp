#include "engine/async/time.h"
#include "game/core/config/game_settings_db.h"
#include "game/core/registry/db.h"
#include "game/input/bravik_input_actions.h"
#include "game/input/hub/main_input_manager.h"

namespace game {

void MainInputManager::ListenToMenus() {
    OnRelease(inputActions->Main.Pause, [this] { OnGameplayPause.Raise(); });
    OnRelease(inputActions->Main.RoomChat, [this] { OnRoomChat.Raise(); });
    OnRelease(inputActions->Main.RoomPlayers, [this] { OnRoomPlayers.Raise(); });
    OnRelease(inputActions->UI.Cancel, [this] { OnBackButtonPressed.Raise(); });

    const auto& gameplay = inputActions->GameplayActions;
    gameplay.Submit.onStarted.Subscribe(Bind(this, [this] { OnGameplaySubmitDown.Raise(); }));
    gameplay.Submit.onPerformed.Subscribe(Bind(this, &MainInputManager::StartHoldSubmit));
    gameplay.Submit.onCanceled.Subscribe(Bind(this, &MainInputManager::StopHoldSubmit));
    gameplay.Leaderboard.onStarted.Subscribe(Bind(this, [this] { OnGameplayLeaderboardButtonDown.Raise(); }));
}

float MainInputManager::GetUIHorizontalAxis() const {
    return inputActions ? inputActions->Main.UIHorizontal.ReadFloat() : 0;
}

float MainInputManager::GetUIVerticalAxis() const {
    return inputActions ? inputActions->Main.UIVertical.ReadFloat() : 0;
}

bool MainInputManager::AnyNavigationAxisPushed() const {
    return inputActions && (inputActions->Main.UIHorizontal.IsPressed() || inputActions->Main.UIVertical.IsPressed());
}

void MainInputManager::StartHoldSubmit() {
    submitHoldTime = 0;
}

void MainInputManager::CheckSubmitHold() {
    if (!submitHoldTime)
        return;
    *submitHoldTime += Time::Delta();
    if (*submitHoldTime >= DB::Get<GameSettingsDB>().pushHoldButtonToActivateInSeconds)
        OnGameplaySubmitAfterHold.Raise();
}

void MainInputManager::CheckMenuStep() {
    const float horizontal = GetUIHorizontalAxis();
    const bool wasInUse = std::exchange(horizontalAxisInUse, horizontal != 0);
    if (horizontalAxisInUse && !wasInUse)
        (horizontal < 0 ? OnUIHorizontalPrevious : OnUIHorizontalNext).Raise();
}

} // namespace game
