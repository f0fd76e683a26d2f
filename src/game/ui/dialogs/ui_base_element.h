#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// The base of dialogs, widgets and rows: a part of a screen that may have something to tell the player.
class UIBaseElement : public Component {
public:
    static void ShowErrorMessage(std::string message, Action onClose = {});
    static void ShowSuccessMessage(std::string message, Action onClose = {});
    static void ShowErrorPopUp(std::string message, Action onClose = {}) { ShowErrorMessage(message, onClose); }
    static void ShowSuccessPopUp(std::string message, Action onClose = {}) { ShowSuccessMessage(message, onClose); }
    static void ShowMessage(std::string message, Action onClose = {});
    /// The message, followed by the days, hours and minutes that are left.
    static void ShowErrorMessageWithTime(TimeSpan time, const std::string& message);
};

} // namespace game
