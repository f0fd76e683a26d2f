/*
 * Adds up how far a pointer circles the picture's middle. Pointer events only change the wheel's
 * angle; Update springs it back when nobody holds it, hands it to the hub as a fraction of the
 * maximum and turns the picture.
 */
#include "game/input/on_screen/touch_steering_wheel.h"

#include "engine/async/time.h"
#include "game/input/hub/main_input_manager.h"

namespace game {
namespace {

constexpr float hubRadius = 20; // pixels; any nearer the middle, a tremble would spin the wheel

// With x as the first argument, up is 0 and right is 90.
float ClockAngle(Vec2 direction) {
    return Degrees(std::atan2(direction.x, direction.y));
}

} // namespace

void TouchSteeringWheel::OnPointerDown(const PointerEvent& event) {
    if (holder || !event.IsPrimary())
        return;
    holder = event.pointerId;
    wheelPrevAngle = ClockAngle(FromCenter(event));
}

void TouchSteeringWheel::OnDrag(const PointerEvent& event) {
    if (holder != event.pointerId)
        return;
    const float angle = ClockAngle(FromCenter(event));
    // DeltaAngle takes the short way round: from 170 to -170 is 20, not -340. The previous angle
    // moves on even within the hub radius, so leaving it causes no jump.
    const float turn = DeltaAngle(std::exchange(wheelPrevAngle, angle), angle);
    if (glm::length(FromCenter(event)) > hubRadius)
        wheelAngle = Clamp(wheelAngle + turn, -maximumSteeringAngle, maximumSteeringAngle);
}

void TouchSteeringWheel::OnPointerUp(const PointerEvent& event) {
    OnDrag(event);
    if (holder == event.pointerId)
        holder.reset();
}

void TouchSteeringWheel::OnDisable() {
    holder.reset();
    wheelAngle = 0;
    // Update stops running once this is disabled, so the hub would otherwise keep the last
    // steering value.
    MainInputManager::ins->steerWheelInput = 0;
}

void TouchSteeringWheel::Update() {
    if (!holder)
        wheelAngle = MoveTowards(wheelAngle, 0, wheelReleasedSpeed * Time::Delta());
    MainInputManager::ins->steerWheelInput = GetClampedValue();
    picture->SetLocalEulerAngles({0, 0, -wheelAngle});
}

} // namespace game
