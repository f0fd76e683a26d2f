/*
 * Turns pointer drags and wheel turns into a new size, place or scale of a rectangle, dividing
 * drags by the canvas scale to get UI units.
 */
#include "game/ui/controls/drag_handles.h"

#include "engine/ui/canvas.h"

namespace game {

void FlexibleResizeHandler::OnDrag(const PointerEvent& event) {
    constexpr std::array<Vec2, 8> outwards{{{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}};
    const Vec2 outward = outwards.at(static_cast<size_t>(type));
    const Vec2 asked = target->Size() + outward * event.delta / Canvas::ScaleFactor();
    // Measured after clamping, so a drag past a limit doesn't shift the rectangle; abs zeroes the
    // axis the handle leaves alone.
    const Vec2 growth =
        (glm::clamp(asked, minimumDimmensions, maximumDimmensions) - target->Size()) * glm::abs(outward);
    const Vec2 fixedEdge = (1.0f - outward) / 2.0f;
    // Pulling the right edge by 20 with a pivot of 0.5 moves the position by 10, so the left edge
    // stays.
    target->SetAnchoredPosition(target->AnchoredPosition() + (target->Pivot() - fixedEdge) * growth);
    target->SetSize(target->Size() + growth);
}

void ZoomImage::OnDrag(const PointerEvent& event) {
    Drag(event.delta / Canvas::ScaleFactor());
}

void ZoomImage::OnWheel(const PointerEvent& event) {
    constexpr float perNotch = 0.1f;
    currentZoom = Clamp(currentZoom - event.wheel.y * perNotch * zoomSpeed, minZoom, maxZoom);
    image->GetNode().SetLocalScale({currentZoom, currentZoom, 1});
}

} // namespace game
