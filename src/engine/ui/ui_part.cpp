/*
 * Enters a part in its rectangle's list while it is enabled, and asks for a new layout whenever
 * that changes.
 */
#include "engine/ui/ui_part.h"

namespace engine {

UiRect& UiPart::GetRect() const {
    if (!rect)
        rect = UiRect::Of(*this);
    return *rect;
}

void UiPart::OnEnable() {
    GetRect().parts.emplace_back(this);
    GetRect().MarkLayoutDirty();
}

void UiPart::OnDisable() {
    std::erase(GetRect().parts, Ref(this));
    GetRect().MarkLayoutDirty();
}

} // namespace engine
