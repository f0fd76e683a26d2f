/*
 * Lets the next suitable control that is pressed become a binding's override. Start makes this the
 * input's one current rebinding and notes what is already held. Offer then looks at the controls
 * it is handed until one is taken or cancels, and Finish gives up the current place.
 */
#include "engine/input/actions/rebinding.h"

#include "engine/input/input.h"

namespace engine {
namespace {

bool IsActuated(const InputControl& control) {
    return control.kind != ControlKind::Position && control.name != "delta" &&
           glm::length(control.value) >= InputControl::pressPoint;
}

bool Cancels(const InputControl& control) {
    return control.name == "escape" || control.name == "leftButton" || control.device.kind == DeviceKind::Touchscreen;
}

} // namespace

Rebinding::Rebinding(InputAction& action, int bindingIndex) : action(action), bindingIndex(bindingIndex) {
    const InputBinding& binding = action.Bindings().at(bindingIndex);
    // A composite's part is a button whatever the action expects, except one named "binding",
    // which takes the action's own type.
    const bool isButton = binding.isPartOfComposite && binding.name != "binding";
    expectedControlType = isButton ? "Button" : action.expectedControlType;
}

void Rebinding::Start() {
    Input& input = Input::Get();
    if (input.rebinding)
        input.rebinding.Lock()->Cancel();
    input.rebinding = this;

    heldAtStart.clear();
    for (const std::shared_ptr<InputDevice>& device : input.Devices())
        for (const InputControl& control : device->controls)
            if (IsActuated(control))
                heldAtStart.insert(control.Path());
}

void Rebinding::Cancel() {
    if (Finish())
        onCancel.Raise();
}

bool Rebinding::Offer(std::span<const InputControl* const> controls) {
    bool anyActuated = false;
    for (const InputControl* control : controls) {
        if (!IsActuated(*control)) {
            // Once at rest, a control held since the start counts again at its next press.
            heldAtStart.erase(control->Path());
            continue;
        }
        anyActuated = true;
        if (heldAtStart.contains(control->Path()))
            continue;
        if (Cancels(*control) || !action) {
            Cancel();
            break;
        }
        if (Suits(*control)) {
            // Finishing first frees the place, so a listener that starts another rebinding does
            // not cancel this one.
            Finish();
            action->ApplyOverride(bindingIndex, control->Path());
            onComplete.Raise();
            break;
        }
    }
    return anyActuated; // releases pass, or whatever was held would stay held
}

bool Rebinding::Suits(const InputControl& control) const {
    if (control.synthetic)
        return false;
    if (expectedControlType == "Button" || expectedControlType == "Axis")
        return control.kind == ControlKind::Button;
    if (expectedControlType == "Vector2" || expectedControlType == "Stick")
        return control.kind == ControlKind::Stick;
    return true;
}

bool Rebinding::Finish() {
    Ref<Rebinding>& current = Input::Get().rebinding;
    // Only the current one can finish, so a second Cancel raises nothing.
    if (current.Find() != this)
        return false;
    current = nullptr;
    return true;
}

} // namespace engine
