/*
 * Checks e-mail and vehicle name fields while the player types. Each widget listens to its field
 * only while enabled and shows a tooltip when the text fails. The vehicle name check also shows or
 * hides the change button.
 */
#include "game/social/support/input_checks.h"

#include "engine/ui/controls/text_field.h"
#include "game/ui/widgets/small_widgets.h"

#include <regex>

namespace game {

void EmailInputFieldWidget::OnEnable() {
    emailInput->onValueChanged.Subscribe(Bind(this, &EmailInputFieldWidget::OnValidateEmail));
}

void EmailInputFieldWidget::OnDisable() {
    // The field may already be gone by now. Unsubscribe gets a newly made binding, so it must name
    // the same object and method as OnEnable did.
    if (emailInput)
        emailInput->onValueChanged.Unsubscribe(Bind(this, &EmailInputFieldWidget::OnValidateEmail));
}

void EmailInputFieldWidget::OnValidateEmail(const std::string& text) {
    if (text.find('@') == std::string::npos)
        tooltipWidget->Show("VALIDATION ERROR, WRONG EMAIL TYPE!");
}

void ValidateVehicleNameWidget::OnEnable() {
    input->onValueChanged.Subscribe(Bind(this, &ValidateVehicleNameWidget::OnValidateInput));
}

void ValidateVehicleNameWidget::OnDisable() {
    if (input)
        input->onValueChanged.Unsubscribe(Bind(this, &ValidateVehicleNameWidget::OnValidateInput));
}

bool ValidateVehicleNameWidget::Fits(const std::string& text) {
    // Static, so the pattern is compiled once. At least one character is needed: "My car 2" fits,
    // "car-2" and an empty text do not.
    static const std::regex pattern(R"(^[a-zA-Z0-9\s]+$)", std::regex::icase | std::regex::optimize);
    return std::regex_match(text, pattern);
}

void ValidateVehicleNameWidget::OnValidateInput(const std::string& text) {
    const bool fits = Fits(text);
    changeButton->SetActive(fits);
    if (!fits)
        tooltipWidget->Show("VALIDATION ERROR, WRONG NAME TYPE! Use only (A-z, 0-9, [Space])");
}

} // namespace game
