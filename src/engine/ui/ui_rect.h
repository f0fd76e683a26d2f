#pragma once

#include "engine/scene/node.h"
#include "engine/ui/layout/layout_hints.h"

namespace engine {

class Canvas;
class UiGroup;
class UiPart;

/// The rectangle of a node on a screen; every node below a `Canvas` that is to be seen has one. Lengths are canvas
/// units with y up. The node's position is the pivot, and its world space is the screen in pixels, so a node can
/// also be moved, turned and scaled like any other. Later siblings are drawn on top and take the pointer first.
class UiRect final : public Component {
public:
    /// The node's rectangle, added if it has none.
    static UiRect& Of(Node& node) { return node.GetOrAddComponent<UiRect>(); }
    static UiRect& Of(const Component& component) { return Of(component.GetNode()); }

    // Anchors and the pivot are fractions of the parent's rectangle and of this one, from the bottom left.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    /// Changes the size delta so that it comes to that size.
    void SetSize(Vec2 value) { SetSizeDelta(value - ParentSize() * (anchorMax - anchorMin)); }
    /// Makes it fill its parent, but for those margins.
    void Stretch(Insets margins = {});

    Vec2 Size() const { return size; }
    /// In the node's own space.
    Rect LocalRect() const { return Rect::At(-pivot * size, size); }
    /// In pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The upright rectangle around those corners.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const { return GetNode().InverseTransformPoint({pixel, 0}); }
    bool ContainsScreenPoint(Vec2 pixel) const { return LocalRect().Contains(ScreenToLocal(pixel)); }
    /// What is left of `ScreenRect` after every rectangle above has clipped it.
    Rect VisibleScreenRect() const;

    Ref<UiRect> Parent() const;
    /// Those that are active, in order.
    const std::vector<Ref<UiRect>>& Children();

    // Layout

    const LayoutHints& Hints() const { return hints; }
    /// The hints, to be changed on the spot.
    LayoutHints& EditHints();
    float PreferredWidth();
    float PreferredHeight(float width);
    /// Asks for a layout pass at the end of the frame.
    void MarkLayoutDirty();
    /// Brings the whole screen that this is part of up to date now.
    void LayOutNow();
    /// For layouts: `corner` is this one's top left, measured right and down from its parent's.
    void PlaceInLayout(Vec2 corner, Vec2 newSize);

    /// When set, what lies below is cut off this far outside the rectangle, for the eye and for the pointer.
    std::optional<float> clipMargin;
    /// `ScreenRect` with that margin.
    Rect ClipRect() const;

    // What is enabled on the same node.
    const std::vector<Ref<UiPart>>& Parts() const { return parts; }
    Ref<UiGroup> Group() const { return group; }
    bool HasCanvas() const { return static_cast<bool>(canvas); }

private:
    friend class Canvas;
    friend class UiGroup;
    friend class UiPart;

    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Vec2 ParentSize() const;
    void AdoptNodePosition();
    void Place();
    void ShapeChanged();
    /// Along that axis, the longest it can be and stay within its parent, if its hints ask that.
    float RoomInParent(int axis) const;
    void Fit();
    void LayOut();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100};
    Vec2 size{100};
    Vec2 placedAt;  ///< the node's local position as this last set it
    Vec2 placedFor; ///< the corner of the local rectangle when the children were last placed

    LayoutHints hints;
    std::optional<float> measuredWidth;
    std::optional<Vec2> measured; ///< a width, and the height that goes with it
    bool needsLayout = true;

    mutable Ref<UiRect> parent;
    std::vector<Ref<UiRect>> children;
    bool childrenAreStale = true;
    std::vector<Ref<UiPart>> parts;
    Ref<UiGroup> group;
    Ref<Canvas> canvas;
};

} // namespace engine
