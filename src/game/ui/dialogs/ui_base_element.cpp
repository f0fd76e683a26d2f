/*
 * Gives elements access to a dialog manager and opens the standard message dialogs. An element
 * answers with the manager stored in it, while the message helpers are static, have no element to
 * ask, and so open on the game's own manager.
 */
#include "game/ui/dialogs/ui_base_element.h"

#include "game/ui/pop_ups/message_dialogs.h"

namespace game {

IDialogManager& UIBaseElement::UI() const {
    return ui ? *ui : game::UI();
}

void UIBaseElement::SetUI(Node& dialog, IDialogManager& manager) {
    for (const Ref<UIBaseElement>& element : dialog.GetComponentsInChildren<UIBaseElement>(Inactive::Include))
        element->ui = manager;
}

void UIBaseElement::ShowErrorMessage(std::string message, Action onClose) {
    game::UI().Open<SuccessOrErrorDialog>(WhenClosed(onClose), std::move(message), false);
}

void UIBaseElement::ShowSuccessMessage(std::string message, Action onClose) {
    game::UI().Open<SuccessOrErrorDialog>(WhenClosed(onClose), std::move(message), true);
}

void UIBaseElement::ShowMessage(std::string message, Action onClose) {
    game::UI().Open<MessageDialog>(WhenClosed(onClose), std::move(message));
}

void UIBaseElement::ShowErrorMessageWithTime(TimeSpan time, const std::string& message) {
    const auto days = std::chrono::floor<std::chrono::days>(time);
    // Clamped to zero so that a negative time adds no parts, as the negative day count above is
    // skipped too. 26 hours and 5 minutes give "1 Days 2 Hours 5 Minutes "; seconds are dropped.
    const std::chrono::hh_mm_ss rest(std::max(time, TimeSpan::zero()) % std::chrono::days(1));
    std::string text = message + " ";
    if (days.count() > 0)
        text += fmt::format("{0} Days ", days.count());
    if (rest.hours().count() > 0)
        text += fmt::format("{0} Hours ", rest.hours().count());
    if (rest.minutes().count() > 0)
        text += fmt::format("{0} Minutes ", rest.minutes().count());
    ShowErrorMessage(text);
}

} // namespace game
