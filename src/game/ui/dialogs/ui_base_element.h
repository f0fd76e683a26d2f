#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

class IDialogManager;

/// The base of dialogs, widgets and rows: a part of a screen that may have something to tell the player.
class UIBaseElement : public Component {
public:
    /// The dialog manager that built its dialog, or else the game's.
    IDialogManager& UI() const;
    /// Every element of the dialog, also those that are inactive, answers to `manager` from now on.
    static void SetUI(Node& dialog, IDialogManager& manager);

    static void ShowErrorMessage(std::string message, Action onClose = {});
    static void ShowSuccessMessage(std::string message, Action onClose = {});
    static void ShowErrorPopUp(std::string message, Action onClose = {}) { ShowErrorMessage(message, onClose); }
    static void ShowSuccessPopUp(std::string message, Action onClose = {}) { ShowSuccessMessage(message, onClose); }
    static void ShowMessage(std::string message, Action onClose = {});
    /// The message, followed by the days, hours and minutes that are left.
    static void ShowErrorMessageWithTime(TimeSpan time, const std::string& message);

private:
    Ref<IDialogManager> ui;
};

} // namespace game
