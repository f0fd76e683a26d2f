#pragma once

#include "engine/ui/ui_group.h"
#include "game/prelude.h"

namespace engine {
class ScrollView;
}

namespace game {

// These do nothing for a group that is missing.

/// Opaque and taking input. `withEnabling` also activates its node.
void ShowGroup(Ref<UiGroup> group, bool withEnabling = false);
/// Transparent and taking no input. `withDisabling` also deactivates its node.
void HideGroup(Ref<UiGroup> group, bool withDisabling = false);
void ShowOrHide(Ref<UiGroup> group, bool show);
/// One that takes no input is half transparent.
void SetInteractible(Ref<UiGroup> group, bool interactable);

inline bool IsOpen(const UiGroup& group) {
    return group.alpha > 0;
}

inline bool IsHidden(const UiGroup& group) {
    return !IsOpen(group);
}

/// Fills its parent, and reaches that far beyond its edges.
void StretchToParent(UiRect& rect, float outset = 0);
/// The upright rectangle around `rect`, in the space of another node.
Rect RectRelativeTo(const UiRect& rect, const Node& to);
/// Scrolls up or down until the target is as near the middle of the view as it can be.
void ScrollToCeneter(ScrollView& view, UiRect& target);
/// Whether the mouse is on something that catches the pointer.
bool IsPointerOverUIObject();

} // namespace game
