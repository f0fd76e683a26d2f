/*
 * Drives the hint's bar from the action's events: performing starts the clock, cancelling clears
 * it, and Update turns the seconds held into a share of the configured time. An empty holdTime
 * means that nothing is held, while zero is a hold that has just begun.
 */
#include "game/input/hints/ui_action_button_hint_hold_bar.h"

#include "engine/async/time.h"
#include "game/core/config/game_settings_db.h"
#include "game/core/registry/db.h"

namespace game {

void UIActionButtonHintHoldBar::StartHold() {
    holdTime = 0;
    holdProgressImage->fillAmount = 0;
}

void UIActionButtonHintHoldBar::StopHold() {
    holdTime.reset();
    holdProgressImage->fillAmount = 0;
}

void UIActionButtonHintHoldBar::OnEnable() {
    if (inputActionReference) {
        inputActionReference->Enable();
        inputActionReference->onPerformed.Subscribe(Bind(this, &UIActionButtonHintHoldBar::StartHold));
        inputActionReference->onCanceled.Subscribe(Bind(this, &UIActionButtonHintHoldBar::StopHold));
    }
    UIActionButtonHint::OnEnable();
}

void UIActionButtonHintHoldBar::OnDisable() {
    UIActionButtonHint::OnDisable();
    if (inputActionReference) {
        inputActionReference->onPerformed.UnsubscribeAll(*this);
        inputActionReference->onCanceled.UnsubscribeAll(*this);
    }
    // Once unsubscribed it cannot hear the cancel, so a hold cut short here has to be cleared
    // directly.
    StopHold();
}

void UIActionButtonHintHoldBar::Update() {
    if (!holdTime)
        return;
    *holdTime += Time::Delta();
    holdProgressImage->fillAmount = Clamp01(*holdTime / DB::Get<GameSettingsDB>().pushHoldButtonToActivateInSeconds);
    if (holdProgressImage->fillAmount >= 1)
        OnHoldCompleted();
}

// Clearing the time also keeps Update from completing the same hold again on the next frame.
void UIActionButtonHintHoldBar::OnHoldCompleted() {
    StopHold();
}

} // namespace game
