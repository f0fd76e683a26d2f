#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/ui_rect.h"
#include "game/prelude.h"

namespace game {

enum class HandlerType { TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft, Top };

/// A handle that resizes a rectangle by one of its edges or corners; the opposite ones stay where they are.
class FlexibleResizeHandler final : public Component, public DragHandler {
public:
    HandlerType type = HandlerType::TopRight;
    Ref<UiRect> target;
    Vec2 minimumDimmensions{50};
    Vec2 maximumDimmensions{800};

private:
    void OnDrag(const PointerEvent& event) override;
};

/// A picture that is zoomed by the wheel and moved by dragging.
class ZoomImage final : public Component, public DragHandler, public WheelHandler {
public:
    void Drag(Vec2 delta) { image->SetAnchoredPosition(image->AnchoredPosition() + delta * dragSpeed); }

    Ref<UiRect> image;
    float dragSpeed = 1;
    float zoomSpeed = 0.5f;
    float minZoom = 1;
    float maxZoom = 3;
    float currentZoom = 1;

private:
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
};

} // namespace game
