/*
 * Combines the groups from the root down to a rectangle: alphas multiply, so 0.5 inside 0.5 gives
 * 0.25, and a switch stays on only if every group has it on.
 */
#include "engine/ui/ui_group.h"

namespace engine {

UiGroup::State UiGroup::State::Within(const UiRect& rect) const {
    const UiGroup* group = rect.Group().Find();
    if (!group)
        return *this;
    return {alpha * group->alpha, interactable && group->interactable, blocksPointer && group->blocksPointer};
}

UiGroup::State UiGroup::StateOf(const UiRect& rect) {
    return (rect.Parent() ? StateOf(*rect.Parent()) : State()).Within(rect);
}

void UiGroup::OnEnable() {
    UiRect::Of(*this).group = this;
}

void UiGroup::OnDisable() {
    UiRect::Of(*this).group = nullptr;
}

} // namespace engine
