/*
 * Writes an action's name and its first binding in the chosen group into two texts. Without a
 * binding a fallback text appears; without an action both texts stay as they are.
 */
#include "game/input/rebinding/binding_display_dynamic.h"

#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"

namespace game {
namespace {

const InputBinding* FindBindingForGroup(const InputAction& action, std::string_view group) {
    const auto found = std::ranges::find_if(action.Bindings(), [&](const auto& each) { return each.InGroup(group); });
    return found == action.Bindings().end() ? nullptr : &*found;
}

} // namespace

void BindingDisplayDynamic::DisplayBinding() const {
    if (!inputActionReference)
        return LogWarning("InputActionReference or action is null.");

    // The enumerator's name serves as the group's name, so renaming Keyboard or Gamepad changes
    // what is looked up.
    const InputBinding* binding = FindBindingForGroup(*inputActionReference, EnumName(bindingGroupName));
    actionNameText->SetText(inputActionReference->name);
    bindingText->SetText(binding ? binding->Display().text : "Binding not found");
}

} // namespace game
