/*
 * Keeps the list of fingers and derives drag, pinch and twist from their positions and their
 * movement within the frame. `BeginFrame` comes first and clears that movement; landings, moves,
 * lifts and wheel turns then add to it. With fewer than two fingers, the wheel's sums answer for
 * pinch and twist.
 */
#include "engine/input/devices/touches.h"

namespace engine {
namespace {

constexpr float pinchPerNotch = 40; // pixels
constexpr float wheelSpread = 500;  // pixels between the fingers that the wheel stands for
constexpr float twistPerNotch = 5;  // degrees

/// From the first finger to the second: a frame ago, and now.
std::pair<Vec2, Vec2> Spans(const Touch& first, const Touch& second) {
    // Taking back both movements gives the earlier span. If it is 120 wide now and the fingers
    // moved 10 each outwards, it was 100.
    const Vec2 now = second.position - first.position;
    return {now - second.delta + first.delta, now};
}

/// The summed distances of the fingers from their middle, now or one frame ago.
float Spread(std::span<const Touch> touches, float framesAgo) {
    Vec2 middle;
    for (const Touch& touch : touches)
        middle += (touch.position - framesAgo * touch.delta) / static_cast<float>(touches.size());
    float spread = 0;
    for (const Touch& touch : touches)
        spread += glm::distance(touch.position - framesAgo * touch.delta, middle);
    return spread;
}

} // namespace

std::optional<Touch> Touches::Primary() const {
    return touches.empty() ? std::nullopt : std::optional(touches.front());
}

Vec2 Touches::Drag() const {
    return touches.size() == 1 ? touches.front().delta : Vec2();
}

float Touches::Pinch() const {
    if (touches.size() < 2)
        return wheelPinch;
    const auto [before, now] = Spans(touches[0], touches[1]);
    return glm::length(now) - glm::length(before);
}

float Touches::PinchScale() const {
    // The exponential makes opposite notches cancel out. One notch gives exp(40 / 500), about
    // 1.08.
    if (touches.size() < 2)
        return std::exp(wheelPinch / wheelSpread);
    const float before = Spread(touches, 1);
    const float now = Spread(touches, 0);
    // Fingers that share one point have no spread; 1 then means no change and avoids dividing by
    // zero.
    return before > 0 && now > 0 ? now / before : 1;
}

float Touches::Twist() const {
    if (touches.size() < 2)
        return wheelTwist;
    const auto [before, now] = Spans(touches[0], touches[1]);
    return SignedAngle(before, now);
}

void Touches::BeginFrame() {
    // Goes before the early lifts below, so that the fingers they end stay listed for this frame.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // These fingers are `Stationary` by now, so `Lift` ends them instead of putting them off
    // again.
    for (const int pointerId : std::exchange(liftedEarly, {}))
        Lift(pointerId);
    wheelPinch = 0;
    wheelTwist = 0;
}

void Touches::Land(int pointerId, Vec2 position) {
    touches.push_back({pointerId, TouchPhase::Began, position, position});
}

void Touches::Move(int pointerId, Vec2 position) {
    if (Touch* touch = Find(pointerId)) {
        // Several moves in one frame add up: from 10 to 13 to 18 gives 3 + 5 = 8.
        touch->delta += position - std::exchange(touch->position, position);
        if (touch->phase == TouchPhase::Stationary)
            touch->phase = TouchPhase::Moved;
    }
}

// A finger that landed in this frame keeps `Began` until the next, so that a quick tap is not
// missed.
void Touches::Lift(int pointerId) {
    if (Touch* touch = Find(pointerId); touch && touch->phase == TouchPhase::Began)
        liftedEarly.push_back(pointerId);
    else if (touch)
        touch->phase = TouchPhase::Ended;
}

void Touches::Wheel(float notches, bool twisting) {
    if (twisting)
        wheelTwist += notches * twistPerNotch;
    else
        wheelPinch += notches * pinchPerNotch;
}

// Skips ended fingers, since their id may already belong to a new one.
Touch* Touches::Find(int pointerId) {
    for (Touch& touch : touches)
        if (touch.pointerId == pointerId && touch.phase != TouchPhase::Ended)
            return &touch;
    return nullptr;
}

} // namespace engine
