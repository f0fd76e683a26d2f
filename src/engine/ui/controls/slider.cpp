/*
 * Keeps a number within a range and shows it by moving anchors. Keys, drags and changes of the
 * range or of rounding end in `SetValueSilently`, which rounds, clamps and calls `Show`;
 * `SetValue` wraps it and raises `onValueChanged` only if the value differs afterwards.
 */
#include "engine/ui/controls/slider.h"

namespace engine {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    if (std::isnan(newValue))
        return;
    // The bounds are sorted here, so a range may also run from 10 down to 0.
    value = Clamp(wholeNumbers ? RoundToInt(newValue) : newValue, std::min(min, max), std::max(min, max));
    Show();
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::SetRangeSilently(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValueSilently(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::SetDirection(SliderDirection newDirection) {
    direction = newDirection;
    Show();
}

void Slider::OnMove(Direction move) {
    const float push = VectorOf(move)[AxisIndex()] * (IsReversed() ? -1 : 1);
    if (push == 0 || !IsInteractable())
        return Selectable::OnMove(move);
    const float step = (max - min) * keyStep;
    // Whole numbers move by at least one: a range of 10 with a `keyStep` of 0.05 gives 0.5, which
    // would otherwise round down to no step.
    SetValue(value + push * (wholeNumbers ? Sign(step) * std::max(std::floor(std::abs(step)), 1.0f) : step));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Moves the value to the pointer at once. The base has to run first, as `OnDrag` does nothing
    // unless the control is pressed.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsPressed() || !IsInteractable())
        return;
    const int axis = AxisIndex();
    const Rect track = Track().LocalRect();
    const float fraction = InverseLerp(track.min[axis], track.max[axis], Track().ScreenToLocal(event.position)[axis]);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// Anchors are fractions of the parent, so the pointer is measured there too, which brings the
// handle under it.
UiRect& Slider::Track() const {
    const Ref<UiRect> moving = handle ? handle : fill;
    return moving ? *moving->Parent() : GetRect();
}

void Slider::Show() {
    const int axis = AxisIndex();
    const float place = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (fill) {
        // Filled from the end where the minimum lies: a value at 0.3 fills from 0 to 0.3, or from
        // 0.7 to 1 when reversed.
        Rect anchors{{0, 0}, {1, 1}};
        (IsReversed() ? anchors.min : anchors.max)[axis] = place;
        fill->SetAnchors(anchors.min, anchors.max);
    }
    if (handle) {
        Vec2 anchor(0.5f);
        anchor[axis] = place;
        handle->SetAnchors(anchor, anchor);
    }
    onShowValue.Raise(value);
}

} // namespace engine
