/*
 * Feeds the menu and event screens: pause, chat, back, submit and leaderboard keys become events,
 * and the navigation axes become values and single steps. Key events pass a time check first, so
 * that a press meant for an earlier screen does not act on a newer one. The submit hold and the
 * horizontal step keep state between frames and advance from Update.
 */
#include "engine/async/time.h"
#include "game/core/config/game_settings_db.h"
#include "game/core/registry/db.h"
#include "game/input/bravik_input_actions.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/dialogs/base_dialog.h"

namespace game {

namespace {

/// Whether a press, or the release that ends it, is for the screens as they stand. A key that confirms must also
/// have been pressed once the newest of them could be seen.
bool IsForScreens(const InputAction& action, bool confirms) {
    // For a screen opened at 10.0 and shown at 10.3, a press at 10.1 counts for an ordinary key
    // but not for one that confirms. A press at 9.9 counts for neither, even if the key is let go
    // later.
    const CoveringScreen newest = NewestCoveringScreen();
    return action.PressedAt() >= (confirms ? newest.shownAt : newest.openedAt);
}

} // namespace

void MainInputManager::ListenToMenus() {
    OnScreenRelease(inputActions->Main.Pause, [this] { OnGameplayPause.Raise(); });
    OnScreenRelease(inputActions->Main.RoomChat, [this] { OnRoomChat.Raise(); });
    OnScreenRelease(inputActions->Main.RoomPlayers, [this] { OnRoomPlayers.Raise(); });
    OnScreenRelease(inputActions->UI.Cancel, [this] { OnBackButtonPressed.Raise(); });

    const auto& gameplay = inputActions->GameplayActions;
    OnScreenPress(gameplay.Submit, [this] { OnGameplaySubmitDown.Raise(); }, true);
    gameplay.Submit.onPerformed.Subscribe(Bind(this, &MainInputManager::StartHoldSubmit));
    // The timer stops on the plain cancel, not through OnRelease, so that switching the action off
    // while submit is down ends the hold too.
    gameplay.Submit.onCanceled.Subscribe(Bind(this, &MainInputManager::StopHoldSubmit));
    OnScreenPress(gameplay.Leaderboard, [this] { OnGameplayLeaderboardButtonDown.Raise(); }, false);
}

void MainInputManager::OnScreenPress(InputAction& action, std::function<void()> command, bool confirms) {
    action.onStarted.Subscribe(Bind(this, [command = std::move(command), confirms](const InputAction& source) {
        if (IsForScreens(source, confirms))
            command();
    }));
}

void MainInputManager::OnScreenRelease(InputAction& action, std::function<void()> command) {
    // Both filters apply: OnRelease drops a cancel caused by switching off, and IsForScreens drops
    // an old press. The action is captured by reference and must outlive the subscription.
    OnRelease(action, [&action, command = std::move(command)] {
        if (IsForScreens(action, false))
            command();
    });
}

float MainInputManager::GetUIHorizontalAxis() const {
    // Update asks for this in every frame, possibly before InitActions has supplied any actions.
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
    // The time is not reset here, which is why the event repeats. With a limit of 1 second and
    // frames of 0.25, it is raised on the fourth frame and on each one after it.
    if (*submitHoldTime >= DB::Get<GameSettingsDB>().pushHoldButtonToActivateInSeconds)
        OnGameplaySubmitAfterHold.Raise();
}

void MainInputManager::CheckMenuStep() {
    const float horizontal = GetUIHorizontalAxis();
    // Only the change from zero to non-zero makes a step, so readings of 0, 0.3, 1, 0 raise
    // OnUIHorizontalNext once, at 0.3. The axis must return to zero before the next step.
    const bool wasInUse = std::exchange(horizontalAxisInUse, horizontal != 0);
    if (horizontalAxisInUse && !wasInUse)
        (horizontal < 0 ? OnUIHorizontalPrevious : OnUIHorizontalNext).Raise();
}

} // namespace game
