/*
 * Turns the pointer's place relative to the base into a vector no longer than 1, and raises it on
 * change. A press shows the base, moves it unless the stick is Fixed, and then counts as a drag,
 * so the base must be in place first.
 */
#include "game/input/on_screen/sticks/value_on_screen_stick.h"

namespace game {
namespace {

constexpr float smallestChange = 1e-5f;

} // namespace

void ValueOnScreenStick::Awake() {
    if (showOnlyWhenPressed)
        background->GetNode().SetActive(false);
}

void ValueOnScreenStick::OnPointerDown(const PointerEvent& event) {
    background->GetNode().SetActive(true);
    if (stickType != StickType::Fixed)
        background->GetNode().SetLocalPosition({UiRect::Of(*this).ScreenToLocal(event.position), 0});
    OnDrag(event);
}

void ValueOnScreenStick::OnDrag(const PointerEvent& event) {
    const Vec2 axes(axisOptions != AxisOptions::Vertical, axisOptions != AxisOptions::Horizontal);
    // With a range of 50, a pointer 80 units to the right gives a reach of (1.6, 0), cut to (1, 0)
    // below; a Dynamic base then follows by the excess, 30 units.
    const Vec2 reach = background->ScreenToLocal(event.position) * axes / movementRange;
    const Vec2 withinRange = ClampLength(reach, 1);

    // Values past the dead zone are not rescaled: at 0.2, a reach of 0.19 gives 0 and one of 0.3
    // gives 0.3.
    SetInput(glm::length(reach) < deadZone ? Vec2() : withinRange);
    if (stickType == StickType::Dynamic)
        background->SetAnchoredPosition(background->AnchoredPosition() + (reach - withinRange) * movementRange);
    handle->SetAnchoredPosition(input * movementRange);
}

void ValueOnScreenStick::Center() {
    SetInput({});
    handle->SetAnchoredPosition({});
    if (showOnlyWhenPressed)
        background->GetNode().SetActive(false);
}

void ValueOnScreenStick::SetInput(Vec2 value) {
    // The comparison is with the last value raised, so a slow drift still adds up to a change.
    if (glm::distance(input, value) < smallestChange)
        return;
    input = value;
    OnValueChanged.Raise(input);
}

} // namespace game
