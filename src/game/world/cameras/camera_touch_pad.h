#pragma once

#include "engine/ui/events/handlers.h"
#include "game/ui/kit/element.h"

namespace game {

/// The free part of a screen: dragging on it turns the camera, and the wheel zooms.
class CameraTouchPad final : public Component, public DragHandler, public WheelHandler {
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override { zoom -= event.wheel.y * 0.6f; }
    void Update() override;
    void OnDisable() override;

    Vec2 turn;
    float zoom = 0;
};

namespace kit {
/// Lays one behind a screen that has been built.
void AddTouchPad(Component& screen);
} // namespace kit

} // namespace game
