#pragma once

#include "engine/ui/events/handlers.h"
#include "game/prelude.h"

namespace game {

/// The on-screen steering wheel: circle a finger around it, and it springs back when let go.
/// Angles are degrees, positive clockwise.
class TouchSteeringWheel final : public Component, public PressHandler, public DragHandler {
public:
    float GetAngle() const { return wheelAngle; }
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

    Ref<Node> picture; ///< turns about its own position
    float maximumSteeringAngle = 200;
    float wheelReleasedSpeed = 200; ///< degrees a second

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WaitsForThreshold() const override { return false; }
    void OnDisable() override;
    void Update() override;

    Vec2 FromCenter(const PointerEvent& event) const { return event.position - Vec2(picture->Position()); }

    float wheelAngle = 0;
    float wheelPrevAngle = 0;  ///< of the pointer, at its last event
    std::optional<int> holder; ///< the pointer that turns it
};

} // namespace game
