/*
 * Gives a scope's first control the selection when the scope starts, unless the selection already
 * lies within it or another scope lies over it.
 */
#include "engine/ui/events/focus_scope.h"

#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

// The walk ends before `root`, so a group on `root` itself does not rule its controls out.
// `control` must be at or below `root`, or the walk would run past the top.
bool IsUsableWithin(const Selectable& control, const Node& root) {
    for (Ref<Node> node = control.GetNode(); &*node != &root; node = node->Parent())
        if (const Ref<UiGroup> group = node->GetComponent<UiGroup>(); group && !group->interactable)
            return false;
    return control.interactable && control.IsEnabled() && control.navigation.mode != Navigation::Mode::None;
}

} // namespace

Ref<Selectable> FocusScope::FirstControl(Node& root) {
    Ref<Selectable> best;
    for (const Ref<Selectable>& control : root.GetComponentsInChildren<Selectable>())
        if (IsUsableWithin(*control, root) && (!best || control->rank < best->rank))
            best = control;
    return best;
}

void FocusScope::Start() {
    const Ref<Node> selected = Focus::Get().Selected();
    if (selected && selected->IsWithin(GetNode()))
        return;
    // One that opened under another leaves the selection where it is.
    const std::vector<Ref<Selectable>> reachable = Focus::Get().Reachable();
    // Only an interactable scope can tell from `Reachable` that it is covered. If it is not
    // covered and has no usable control, the selection is cleared.
    const bool covered = UiGroup::StateOf(GetRect()).interactable && !reachable.empty() &&
                         !std::ranges::count(reachable, FirstControl(GetNode()));
    if (const Ref<Selectable> first = FirstControl(GetNode()); !covered)
        Focus::Get().Select(first ? &first->GetNode() : nullptr);
}

} // namespace engine
