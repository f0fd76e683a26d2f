/*
 * Holds the action of a question until the player agrees, then runs it and closes. One dialog
 * needs a single press and blocks the back button at first; the other counts presses down.
 */
#include "game/ui/pop_ups/are_you_sure_dialog.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/ui/theme/interface_sounds.h"

namespace game {
namespace {

constexpr float backBlockedFor = 1; // seconds

} // namespace

void AreYouSureDialog::OnOpen(std::string question, Action onYes) {
    text->SetText(std::move(question));
    callbackSuccess = std::move(onYes);
    CallAfter(backBlockedFor, Bind(this, &AreYouSureDialog::UnblockBackButton));
    theme::Play(theme::Sound::Open);
}

void AreYouSureDialog::Ok() {
    // The callback is emptied before it runs, so that one found afterwards must be new.
    Guarded(std::exchange(callbackSuccess, nullptr));
    // An action that has asked a further question keeps the dialog for it.
    if (!callbackSuccess)
        Close();
}

void AreYouSureDialog::BackButtonActions() {
    if (!isBlockedBackButtonAction)
        BasePopUpDialog::BackButtonActions();
}

void AreYouSureDialogTriple::OnOpen(std::string question, Action onYes) {
    text->SetText(std::move(question));
    callback = std::move(onYes);
    theme::Play(theme::Sound::Open);
}

void AreYouSureDialogTriple::Ok() {
    // From 3, the first two presses only update the caption. The third reaches 0 and runs the
    // action.
    --pushesCounter;
    clicksText->SetText(ClicksLeft());
    if (pushesCounter > 0)
        return;
    Guarded(std::exchange(callback, nullptr));
    Close();
}

} // namespace game
