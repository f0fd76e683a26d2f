#pragma once

#include "engine/base/ref.h"
#include "engine/input/actions/input_action.h"

#include <memory>
#include <set>
#include <span>

namespace engine {

/// Waits for the player to press the control that a binding shall have from now on. Meanwhile no action is pressed.
/// Escape or a click cancels it; dropping it ends it without a word. Made with `std::make_shared`.
class Rebinding : public Object {
public:
    Rebinding(InputAction& action, int bindingIndex);

    /// Cancels any other that is under way.
    void Start();
    void Cancel();
    /// "Button", "Axis", "Vector2" or "Stick"; empty when anything will do.
    const std::string& ExpectedControlType() const { return expectedControlType; }

    Event<> onComplete;
    Event<> onCancel;

private:
    friend class Input;

    /// Says whether the event is kept from the actions.
    bool Offer(std::span<const InputControl* const> controls);
    bool Suits(const InputControl& control) const;
    bool Finish();

    Ref<InputAction> action;
    int bindingIndex;
    std::string expectedControlType;
    std::set<std::string> heldAtStart; ///< by path; each is forgotten once it has been at rest
};

} // namespace engine
