#pragma once

#include "game/input/hub/input_kinds.h"
#include "game/input/on_screen/buttons/held_control.h"

namespace game {

/// A button for one of the car's functions: the handbrake, the lights, the horn and so on.
class UIInputButtonTouchHandler : public HeldControl {
public:
    /// Dims it and lets the pointer through. It needs a `UiGroup` on its node for that.
    void SetButtonInteractible(bool interactable) const;

    UIInputButtonAction buttonAction = UIInputButtonAction::NONE;

private:
    void OnPress() override;
    void OnRelease(Release how) override;
};

/// A type of its own, because the driving screen hides it for a car without nitro.
class NitroButton final : public UIInputButtonTouchHandler {
public:
    NitroButton() { buttonAction = UIInputButtonAction::NITRO; }
};

} // namespace game
