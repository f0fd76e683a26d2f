#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Switches between the two pages of the bindings screen.
class RebindWidget final : public Component {
public:
    void EnableKeyboardTab() const {
        gamepadTab->SetActive(false);
        keyboardTab->SetActive(true);
    }

    void EnableGamepadTab() const {
        keyboardTab->SetActive(false);
        gamepadTab->SetActive(true);
    }

    Ref<Node> keyboardTab;
    Ref<Node> gamepadTab;

private:
    void OnEnable() override { EnableKeyboardTab(); }
};

} // namespace game
