#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// A window onto a larger child, moved by dragging, by the wheel and by the selection. Along an axis that scrolls
/// the content gets its preferred size, or keeps its own if it prefers none; along the other it fills the view.
class ScrollView final : public UiPart, public DragHandler, public WheelHandler {
public:
    /// How far the view has moved right and down from the content's top left corner.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// The largest offset.
    Vec2 Range() const;
    /// From 0 to 1; x is 0 at the left, and y is 1 at the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const UiRect& rect);
    bool IsDragging() const { return dragging; }

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    bool Arrange() override;
    void PaintOver(Painter& painter) override;
    bool CatchesPointer() const override { return true; }

    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool followsSelection = true;
    Vec2 velocity; ///< of the offset, in units a second

    // A bar just outside the edge shows the position, while there is something to scroll.
    Color barColor;
    float barWidth = 6;
    float barGap = 8;

    /// With the normalized position.
    Event<Vec2> onValueChanged;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    void MoveTo(Vec2 offset);
    void Coast(float seconds);
    void Report();

    bool dragging = false;
    Vec2 grabbedAt; ///< the point of the content that the pointer holds
    Vec2 offsetLastFrame;
    Vec2 reported{0, 1};
};

/// Lets keys and gamepads scroll a view that holds no controls. It stands on the view's node.
class ScrollKeys final : public Selectable {
public:
    bool CanBeNavigatedTo() const override;
    void OnMove(Direction direction) override;
};

} // namespace engine
