/*
 * Shows, hides and dims groups, stretches and measures rectangles, and scrolls a view to a target.
 * The group functions all end in one setter that keeps input and opacity in step; scrolling builds
 * on the measuring of rectangles.
 */
#include "game/ui/helpers/ui_helpers.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/pointers.h"

namespace game {
namespace {

constexpr float dimmedAlpha = 0.5f;

void Set(const Ref<UiGroup>& group, bool takesInput, float alpha) {
    if (!group)
        return;
    group->interactable = takesInput;
    group->blocksPointer = takesInput;
    group->alpha = alpha;
}

} // namespace

void ShowGroup(Ref<UiGroup> group, bool withEnabling) {
    if (group && withEnabling)
        group->GetNode().SetActive(true);
    Set(group, true, 1);
}

void HideGroup(Ref<UiGroup> group, bool withDisabling) {
    // The group's values are set as well, so showing it again takes `withEnabling`; `ShowOrHide`
    // does not touch the node.
    if (group && withDisabling)
        group->GetNode().SetActive(false);
    Set(group, false, 0);
}

void ShowOrHide(Ref<UiGroup> group, bool show) {
    Set(group, show, show ? 1 : 0);
}

void SetInteractible(Ref<UiGroup> group, bool interactable) {
    Set(group, interactable, interactable ? 1 : dimmedAlpha);
}

void StretchToParent(UiRect& rect, float outset) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({});
    // The delta adds to the parent's size, evenly about the central pivot: an outset of 10 makes
    // it 20 wider, 10 on each side.
    rect.SetSizeDelta(Vec2(2 * outset));
}

Rect RectRelativeTo(const UiRect& rect, const Node& to) {
    // Starts inside out, so that the first corner replaces both ends.
    Rect around{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2 corner : rect.WorldCorners()) {
        const Vec2 local = to.InverseTransformPoint({corner, 0});
        around = {glm::min(around.min, local), glm::max(around.max, local)};
    }
    return around;
}

void ScrollToCeneter(ScrollView& view, UiRect& target) {
    // Must come before measuring, or the target's old place would be used.
    target.LayOutNow();
    const float below = view.GetRect().LocalRect().Center().y - RectRelativeTo(target, view.GetNode()).Center().y;
    // With the middle of the view at 0, a target at -150 and an offset of 100, the new offset is
    // 250, or the end of the range if that comes sooner.
    view.SetOffset({view.Offset().x, Clamp(view.Offset().y + below, 0.0f, view.Range().y)});
}

bool IsPointerOverUIObject() {
    return Pointers::Get().IsOverInterface();
}

} // namespace game
