#pragma once

#include "engine/input/actions/input_action.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/prelude.h"

namespace game {

enum class BindingGroupEnum { Keyboard, Gamepad };

/// Shows, as two texts, an action's name and what it is bound to in one scheme.
class BindingDisplayDynamic final : public Component {
public:
    void DisplayBinding() const;

    Ref<InputAction> inputActionReference;
    BindingGroupEnum bindingGroupName = BindingGroupEnum::Keyboard;
    Ref<UiText> actionNameText;
    Ref<UiText> bindingText;

private:
    void Start() override { DisplayBinding(); }
};

} // namespace game
