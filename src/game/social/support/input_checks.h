#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/text_field.h"
#include "game/prelude.h"

namespace game {

class TooltipWidget;

/// Warns, at every change of the text, while it holds no "@". It checks nothing else.
class EmailInputFieldWidget final : public Component {
public:
    void OnValidateEmail(const std::string& text);

    Ref<TextField> emailInput;
    Ref<TooltipWidget> tooltipWidget;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets a car's name be confirmed only while it is made of Latin letters, digits and blanks.
class ValidateVehicleNameWidget final : public Component {
public:
    void OnValidateInput(const std::string& text);
    /// One character at least, and each an ASCII letter, a digit or a blank.
    static bool Fits(const std::string& text);

    Ref<TextField> input;
    Ref<TooltipWidget> tooltipWidget;
    Ref<Node> changeButton;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
