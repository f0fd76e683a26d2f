#pragma once

#include "game/input/on_screen/buttons/held_control.h"

namespace game {

/// Moves a camera for as long as it is held.
class CameraMovementButton final : public HeldControl {
public:
    /// Once in each frame.
    Event<> OnPressed;

private:
    void WhileHeld() override { OnPressed.Raise(); }
};

} // namespace game
