#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

/// What a component implements in order to hear the player. A pointer event goes to the nearest node, at or above
/// the one that was hit, that has a handler of its kind; there, every enabled component with one hears it.
namespace engine {

/// Positions are pixels from the bottom left.
struct PointerEvent {
    /// A finger or the left button.
    bool IsPrimary() const { return pointerId >= pointer_id::leftMouse; }

    int pointerId = pointer_id::leftMouse;
    Vec2 position;
    Vec2 delta; ///< since its last event
    Vec2 pressPosition;
    Vec2 wheel; ///< notches
    bool dragging = false;
    Ref<Node> hit; ///< what lies under it now
};

enum class Direction { Left, Right, Up, Down };

/// Of length 1, with y up.
constexpr Vec2 VectorOf(Direction direction) {
    using enum Direction;
    return Vec2((direction == Right) - (direction == Left), (direction == Up) - (direction == Down));
}

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Always follows a down, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// A drag that begins above the pressed node, as a list's does, calls that press off.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Whether a drag needs a few pixels of movement first, which lets clicks through.
    virtual bool WaitsForThreshold() const { return true; }
};

/// Every node at and above the one under the pointer hears these.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

// The rest go to the selected node alone.

class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    virtual void OnMove(Direction direction) = 0;
};

class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

/// Unlike the others, this one may also be on a node above the selected one.
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel() = 0;
};

/// The enabled components of a node that are a `Handler`.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<Node> node) {
    std::vector<Ref<Handler>> handlers = node ? node->GetComponents<Handler>() : std::vector<Ref<Handler>>();
    std::erase_if(handlers,
                  [](const Ref<Handler>& each) { return !each.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

/// The nearest node, from this one up, with a handler of any of these kinds.
template <class... Handlers>
Ref<Node> FindHandling(Ref<Node> node) {
    while (node && (HandlersOn<Handlers>(node).empty() && ...))
        node = node->Parent();
    return node;
}

/// Tells each of a node's handlers; an error in one is logged.
template <class Handler, class... Parameters>
void Notify(Ref<Node> node, void (Handler::*hear)(Parameters...), const auto&... arguments) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node))
        Guarded([&] { (*handler.*hear)(arguments...); });
}

} // namespace engine
