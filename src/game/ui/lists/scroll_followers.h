#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "game/prelude.h"

namespace game {

/// Ways for a list to follow the selection other than the `ScrollView`'s own, which shows it with the least
/// movement. Each stands beside a view, and takes that job over from it.
class ScrollFollower : public Component {
protected:
    void Awake() override;
    /// The selected node, if it is a child of the content.
    Ref<Node> SelectedItem() const;

    Ref<ScrollView> scroll;
};

/// Eases towards a place that the selection decides, and leaves the list alone while the pointer is over it.
class EasedScrollFollower : public ScrollFollower, public HoverHandler {
public:
    float scrollSpeed = 10;

protected:
    /// A normalized position, or none to keep the last.
    virtual std::optional<Vec2> PlaceOfSelection() = 0;
    void Follow(float seconds);
    void Aim() { nextScrollPosition = PlaceOfSelection().value_or(nextScrollPosition); }

    Vec2 nextScrollPosition{0, 1};

private:
    void OnPointerEnter(const PointerEvent&) override { mouseOver = true; }
    void OnPointerExit(const PointerEvent&) override;

    bool mouseOver = false;
};

/// As far down as the selected control is among all of them.
class ScrollRectAuto final : public EasedScrollFollower {
    void Start() override;
    void Update() override;
    std::optional<Vec2> PlaceOfSelection() override;
};

/// Marks the items that a `ScrollRectAutoScroll` follows.
class ScrollSelectable final : public Component {};

/// As far along as the selected item is in its row. It also moves while the game is paused.
class ScrollRectAutoScroll final : public EasedScrollFollower {
public:
    int selectableItemsCount = 0; ///< counted once, unless given
    int rowsCount = 1;

private:
    void Update() override;
    std::optional<Vec2> PlaceOfSelection() override;
};

/// Jumps so that a newly selected item is at the top.
class ScrollRectEnsureVisible final : public ScrollFollower {
    void Update() override;

    Ref<Node> lastSelected;
};

/// Keeps the selected item of a row in view, with some of its neighbour.
class EventSensitiveScrollRect final : public ScrollFollower {
    void Update() override;
};

/// Moves a grid by one row when an arrow key is let go.
class QuarlenScrollMoverToSelected final : public ScrollFollower {
    void Update() override;

    bool wasUp = false;
    bool wasDown = false;
};

/// Eases an item into the middle of the view.
class ScrollSnapHelper : public ScrollFollower {
public:
    void SnapTo(Node& item);
    void StopSnapping() { target.reset(); }

    float border = 0.25f; ///< the squared distance at which it has arrived
    float decelerateSpeed = 10;

protected:
    void Update() override;
    void SnapToOffset(Vec2 offset) { target = glm::clamp(offset, Vec2(), scroll->Range()); }

private:
    std::optional<Vec2> target;
};

/// On an item: asks the helper above it to snap to it when keys or a gamepad select it.
class ScrollSelectableSnap final : public Component, public HoverHandler, public SelectionHandler {
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { isTouching = false; }
    void OnSelect() override;

    bool isTouching = false;
};

/// Snaps to the selection by itself, until the pointer takes over.
class QuarlenScrollSnap final : public ScrollSnapHelper {
    void Update() override;

    Vec2 lastContentSize;
};

/// After a drag, eases a grid to the nearest whole row.
class LootVerticalScrollSnap final : public ScrollSnapHelper, public DragHandler {
    void Start() override { scroll->inertia = false; }
    void OnDrag(const PointerEvent&) override { StopSnapping(); }
    void OnEndDrag(const PointerEvent&) override;
};

/// Keeps its view where another is.
class MirrorRect final : public ScrollFollower {
public:
    Ref<ScrollView> other;

private:
    void LateUpdate() override;
};

} // namespace game
