#pragma once

#include "game/input/bravik_input_actions.h"

namespace game {

/// Decides which action maps are live, and whether keys and gamepads move the focus of the screens.
class IInputState {
public:
    virtual ~IInputState() = default;

    /// Sets every switch, so that no state has anything to undo when it is left.
    virtual void Enter(const BravikInputActions& actions) const = 0;
};

/// Nothing is live: from start-up until the first playable screen.
class InputStateNone final : public IInputState {
public:
    void Enter(const BravikInputActions& actions) const override;
};

/// Menus and the garage: everything but driving and pausing.
class InputStateUI final : public IInputState {
public:
    void Enter(const BravikInputActions& actions) const override;
};

/// Driving: every map is live, and the screens heed only the pointer.
class InputStateGameplay final : public IInputState {
public:
    void Enter(const BravikInputActions& actions) const override;
};

} // namespace game
