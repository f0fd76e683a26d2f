/*
 * Moves its own node as a knob around a resting place and, while a pointer holds it, raises the
 * offset as a fraction of the radius in each frame. The first pointer to press becomes the holder,
 * and others are ignored until it lets go.
 */
#include "game/input/on_screen/sticks/touch_joystick_photo_cam.h"

#include "engine/ui/ui.h"

namespace game {

void TouchJoystickPhotoCam::StoreOrigValues() {
    UiRect& rect = UiRect::Of(*this);
    rect.LayOutNow();
    origAnchoredPosition = rect.AnchoredPosition();
    origWorldPosition = GetNode().Position();
    origScreenResolution = Ui::ScreenSize();
}

void TouchJoystickPhotoCam::Restart() {
    position = {};
    // Without a holder the knob has not been dragged, and the stored place may be out of date, so
    // the node is left alone.
    if (std::exchange(holder, std::nullopt))
        UiRect::Of(*this).SetAnchoredPosition(origAnchoredPosition);
}

void TouchJoystickPhotoCam::Update() {
    if (Ui::ScreenSize() != origScreenResolution) {
        // Restart comes first: measuring a knob that is still dragged would make that spot the new
        // centre.
        Restart();
        StoreOrigValues();
    }
    if (holder)
        onUpdateValue.Raise(position);
}

void TouchJoystickPhotoCam::OnPointerDown(const PointerEvent& event) {
    if (holder || (event.pointerId < 0 && !allowMouseControl))
        return;
    StoreOrigValues(); // its screen may have slid in since it started
    holder = event.pointerId;
}

void TouchJoystickPhotoCam::OnDrag(const PointerEvent& event) {
    if (holder != event.pointerId)
        return;
    // With a radius of 50, a pointer 100 pixels to the right puts the knob 50 pixels out and gives
    // (1, 0).
    const Vec2 knob = origWorldPosition + ClampLength(event.position - origWorldPosition, radius);
    GetNode().SetPosition({knob, 0});
    UpdateValue(knob);
}

void TouchJoystickPhotoCam::OnPointerUp(const PointerEvent& event) {
    if (holder == event.pointerId)
        Restart();
}

} // namespace game
