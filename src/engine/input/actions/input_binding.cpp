/*
 * Describes a binding for JSON and finds the label under which the player sees it, by matching its
 * effective path against the devices in order of preference.
 */
#include "engine/input/actions/input_binding.h"

#include "engine/base/json/record.h"
#include "engine/base/text/text.h"
#include "engine/input/input.h"

namespace engine {

bool InputBinding::InGroup(std::string_view group) const {
    return std::ranges::count(Split(groups, ';'), group) > 0;
}

BindingDisplay InputBinding::Display() const {
    const Input& input = Input::Get();
    // Stands in when no gamepad is connected, so pad bindings can still get a label. The result
    // holds its own strings and may outlive it.
    const InputDevice absentPad(DeviceKind::Gamepad, "", std::string(letteredPadLayout));
    const InputDevice* pad = input.Gamepad() ? input.Gamepad().Find() : &absentPad;
    // A path by usage fits several devices; the binding's group says which is meant.
    const InputDevice* preferred = InGroup("Gamepad") && !InGroup("Keyboard") ? pad : &input.Keyboard();

    for (const InputDevice* device : {preferred, &input.Keyboard(), pad, &input.Mouse(), &input.Touchscreen()})
        if (const auto matches = device->Match(EffectivePath()); !matches.empty())
            return {matches.front()->displayName, device->layout, matches.front()->name};
    // With no match, "Gamepad/leftStick/up" shows as "leftStick/up"; a path without a slash is
    // shown whole, as npos + 1 is 0.
    return {isComposite ? name : EffectivePath().substr(EffectivePath().find('/') + 1)};
}

void InputBinding::Describe(Fields& fields) {
    fields("name", name);
    fields.Required("id", id);
    fields.Required("path", path);
    fields("processors", processors);
    fields("groups", groups);
    fields.Required("action", action);
    fields("isComposite", isComposite);
    fields("isPartOfComposite", isPartOfComposite);
}

} // namespace engine
