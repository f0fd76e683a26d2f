#pragma once

#include "engine/math/math.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, as of this frame. Positions are pixels from the bottom left.
struct Touch {
    int pointerId = 0; ///< as the interface knows it
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 startPosition;
    Vec2 delta; ///< since the last frame
};

/// The fingers on the screen and the gestures that they make. So that whatever reads only touches also works at a
/// desk, the left mouse button counts as a finger, the wheel as a pinch, and the wheel with Ctrl as a twist.
class Touches {
public:
    /// In the order in which they landed. A finger is listed for one frame as `Began` and for one as `Ended`.
    std::span<const Touch> All() const { return touches; }
    /// The first of them.
    std::optional<Touch> Primary() const;

    /// Pixels that a lone finger moved in this frame.
    Vec2 Drag() const;
    /// Pixels by which two fingers moved apart in this frame.
    float Pinch() const;
    /// The spread of all the fingers, as a multiple of what it was a frame ago.
    float PinchScale() const;
    /// Degrees that two fingers turned anticlockwise in this frame.
    float Twist() const;

private:
    friend class Input;

    void BeginFrame();
    void Land(int pointerId, Vec2 position);
    void Move(int pointerId, Vec2 position);
    void Lift(int pointerId);
    void Wheel(float notches, bool twisting);
    Touch* Find(int pointerId);

    std::vector<Touch> touches;
    std::vector<int> liftedEarly; ///< landed and lifted within one frame, so they end in the next
    float wheelPinch = 0;
    float wheelTwist = 0;
};

} // namespace engine
