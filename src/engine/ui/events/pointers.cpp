/*
 * Turns raw pointer input into press, click, drag, hover and wheel events for nodes. `Handle`
 * first moves the pointer, which refreshes what it hits and may drag, and then presses, releases
 * or scrolls. The nodes found by `Press` are kept in the `Pointer` until `Release`, so a drag
 * stays with its node wherever the pointer goes.
 */
#include "engine/ui/events/pointers.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr float dragThreshold = 12; // canvas units
constexpr int framesBetweenHoverChecks = 6;

Ref<Node> NodeAt(Vec2 pixel) {
    const Ref<UiRect> rect = Ui::Get().Raycast(pixel);
    return rect ? &rect->GetNode() : nullptr;
}

} // namespace

bool Pointers::IsOverInterface(int pointerId) const {
    // Negative ids belong to the mouse, which is asked for its position now. A finger is judged by
    // its last event, and an unknown one is over nothing.
    if (pointerId < 0)
        return static_cast<bool>(NodeAt(Input::Get().MousePosition()));
    const auto finger = pointers.find(pointerId);
    return finger != pointers.end() && NodeAt(finger->second.event.position);
}

void Pointers::Handle(const PointerInput& input) {
    // What is held must still be let go.
    if (click && !click->IsEnabled() && input.kind != PointerInput::Kind::Up)
        return;

    Pointer& pointer = pointers[input.pointerId];
    pointer.event.pointerId = input.pointerId;
    // The mouse's ids share one cursor, so input for one of them moves each that is known, and can
    // carry on a drag held by another. A finger moves alone.
    for (auto& [id, each] : pointers)
        if (id == input.pointerId || (id < 0 && input.pointerId < 0))
            Move(each, input.position);

    if (input.kind == PointerInput::Kind::Down) {
        Press(pointer);
    } else if (input.kind == PointerInput::Kind::Up) {
        Release(pointer);
    } else if (input.kind == PointerInput::Kind::Wheel) {
        pointer.event.wheel = input.wheel;
        Notify(FindHandling<WheelHandler>(pointer.event.hit), &WheelHandler::OnWheel, pointer.event);
    }
}

// Screens also change under a mouse that lies still.
void Pointers::Update() {
    const auto mouse = pointers.find(pointer_id::leftMouse);
    if (mouse != pointers.end() && Time::FrameCount() % framesBetweenHoverChecks == 0)
        Hover(mouse->second, NodeAt(mouse->second.event.position));
}

void Pointers::Move(Pointer& pointer, Vec2 position) {
    PointerEvent& event = pointer.event;
    event.delta = position - std::exchange(event.position, position);
    event.hit = NodeAt(position);
    if (event.IsPrimary())
        Hover(pointer, event.hit);
    if (pointer.draggable && event.delta != Vec2())
        Drag(pointer);
}

void Pointers::Hover(Pointer& pointer, Ref<Node> hit) {
    std::vector<Ref<Node>> now;
    for (; hit; hit = hit->Parent())
        now.push_back(hit);
    // Only the difference is told, exits first: going from one child to its sibling, the shared
    // parent hears nothing.
    const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
    for (const Ref<Node>& node : before)
        if (!std::ranges::count(now, node))
            Notify(node, &HoverHandler::OnPointerExit, pointer.event);
    for (const Ref<Node>& node : now)
        if (!std::ranges::count(before, node))
            Notify(node, &HoverHandler::OnPointerEnter, pointer.event);
}

void Pointers::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    // The move just before may have come from where a finger last touched, which is no part of
    // this press.
    event.delta = {};
    pointer.pressed = FindHandling<PressHandler>(event.hit);
    pointer.clickable = FindHandling<ClickHandler>(event.hit);
    pointer.draggable = FindHandling<DragHandler>(event.hit);

    Focus& focus = Focus::Get();
    focus.visible = false;
    // Pressing within the selected node keeps the selection. Otherwise it is cleared before
    // `OnPointerDown`, so that a control which selects itself there is not undone.
    if (FindHandling<SelectionHandler>(event.hit) != focus.Selected())
        focus.Select(nullptr);
    Notify(pointer.pressed, &PressHandler::OnPointerDown, event);
}

void Pointers::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!event.dragging) {
        // One handler that does not wait is enough to begin at once. Otherwise, at a scale factor
        // of 2, the pointer must get 24 pixels away.
        const bool waits = std::ranges::all_of(HandlersOn<DragHandler>(pointer.draggable),
                                               [](const auto& handler) { return handler->WaitsForThreshold(); });
        if (waits && glm::distance(event.position, event.pressPosition) < dragThreshold * Canvas::ScaleFactor())
            return;
        event.dragging = true;
        // A click on the dragged node itself stays possible; one on another node is called off.
        if (pointer.clickable != pointer.draggable)
            pointer.clickable = nullptr;
        // The pressed node hears its up now, and emptying the field keeps `Release` from sending a
        // second.
        if (pointer.pressed != pointer.draggable)
            Notify(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, event);
        Notify(pointer.draggable, &DragHandler::OnBeginDrag, event);
    }
    Notify(pointer.draggable, &DragHandler::OnDrag, event);
}

void Pointers::Release(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    const Ref<Node> clickable = std::exchange(pointer.clickable, nullptr);
    const Ref<Node> draggable = std::exchange(pointer.draggable, nullptr);
    Notify(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, event);
    // Counts as a click only if the nearest click handler under the pointer is still the one from
    // the press. It comes after the up and before the end of a drag.
    if (clickable == FindHandling<ClickHandler>(event.hit))
        Notify(clickable, &ClickHandler::OnPointerClick, event);
    if (event.dragging)
        Notify(draggable, &DragHandler::OnEndDrag, event);
    event.dragging = false;
    // A lifted finger hovers over nothing, while the mouse stays where it is.
    if (event.pointerId >= 0)
        Hover(pointer, nullptr);
}

} // namespace engine
