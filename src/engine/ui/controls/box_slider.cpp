/*
 * Turns drags, presses and direction keys into a clamped point that also places the handle through
 * its anchors. While held, directions move the point; otherwise they go to Selectable.
 */
#include "engine/ui/controls/box_slider.h"

namespace engine {
namespace {

constexpr float heldHandleScale = 1.4f;

} // namespace

void BoxSlider::SetValue(Vec2 newValue) {
    const Vec2 before = value;
    SetValueSilently(newValue);
    // Compared after clamping, so pushing against an edge raises nothing.
    if (value != before)
        onValueChanged.Raise(value);
}

void BoxSlider::SetValueSilently(Vec2 newValue) {
    value = glm::clamp(newValue, 0.0f, 1.0f);
    if (handle)
        handle->SetAnchors(value, value);
}

void BoxSlider::OnMove(Direction move) {
    if (held && IsInteractable())
        SetValue(value + VectorOf(move) * keyStep);
    else
        Selectable::OnMove(move);
}

void BoxSlider::OnEnable() {
    Selectable::OnEnable();
    // Puts the handle where the value already is, without an event.
    SetValueSilently(value);
}

void BoxSlider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void BoxSlider::OnDrag(const PointerEvent& event) {
    const Rect area = GetRect().LocalRect();
    // An empty area would mean dividing by zero.
    if (IsPressed() && IsInteractable() && !area.IsEmpty())
        SetValue((GetRect().ScreenToLocal(event.position) - area.min) / area.Size());
}

void BoxSlider::Hold(bool hold) {
    held = hold;
    if (handle)
        handle->GetNode().SetLocalScale(Vec3(hold ? heldHandleScale : 1));
}

} // namespace engine
