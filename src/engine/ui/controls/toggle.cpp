/*
 * Flips toggles and keeps those of a group exclusive. Presses and both setters end in `Set`, which
 * turns the rest of the group off before it raises this toggle's own events.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> living = toggles;
    std::erase(living, Ref<Toggle>());
    return living;
}

std::optional<int> ToggleGroup::ActiveIndex() const {
    const std::vector<Ref<Toggle>> living = Toggles();
    const auto active = std::ranges::find_if(living, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return active == living.end() ? std::nullopt : std::optional<int>(active - living.begin());
}

void Toggle::JoinGroup(Ref<ToggleGroup> newGroup) {
    // Leaving comes first, so that a toggle that rejoins its own group while on does not count as
    // a rival to itself.
    if (group)
        std::erase(group->toggles, Ref(this));
    if (newGroup && newGroup->ActiveIndex())
        SetOnSilently(false);
    group = newGroup;
    if (group)
        group->toggles.emplace_back(this);
}

void Toggle::Press() {
    if (!IsInteractable())
        return;
    // In a group without `allowSwitchOff`, pressing the toggle that is on changes nothing, yet
    // `onClick` is still raised.
    if (!on || !group || group->allowSwitchOff)
        SetOn(!on);
    onClick.Raise();
}

void Toggle::BeforePaint(Painter& painter) {
    Button::BeforePaint(painter);
    if (checkmark)
        checkmark->tint.a = on;
}

void Toggle::OnEnable() {
    Button::OnEnable();
    onShowValue.Raise(on);
}

void Toggle::Set(bool value, bool notify) {
    if (std::exchange(on, value) == value)
        return;
    if (value && group)
        for (const Ref<Toggle>& other : group->Toggles())
            if (other && &*other != this)
                other->Set(false, notify);

    onShowValue.Raise(value);
    if (!notify)
        return;
    onValueChanged.Raise(value);
    // Reads `on` again, not `value`: a listener just above may have turned it off, and
    // `ActiveIndex` could then be empty.
    if (on && group)
        group->onValueChanged.Raise(*group->ActiveIndex());
}

} // namespace engine
