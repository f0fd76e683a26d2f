#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Asks a question, and runs the action on yes:
///
///     UI().Open<AreYouSureDialog>("Sell this car?", Bind(this, &CarDialog::Sell));
class AreYouSureDialog final : public BasePopUpDialog {
public:
    void OnOpen(std::string question, Action onYes);
    void Ok();
    /// Ignored for the first second, so that a player who is hammering the key sees the question.
    void BackButtonActions() override;

    Ref<UiText> text;

private:
    void UnblockBackButton() { isBlockedBackButtonAction = false; }

    Action callbackSuccess;
    bool isBlockedBackButtonAction = true;
};

/// The same for what cannot be undone: it takes three presses.
class AreYouSureDialogTriple final : public BasePopUpDialog {
public:
    void OnOpen(std::string question, Action onYes);
    void Ok();
    std::string ClicksLeft() const { return fmt::format("Click {0} times", pushesCounter); }

    Ref<UiText> text;
    Ref<UiText> clicksText;

private:
    Action callback;
    int pushesCounter = 3;
};

} // namespace game
