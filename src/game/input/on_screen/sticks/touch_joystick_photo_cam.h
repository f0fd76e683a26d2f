#pragma once

#include "engine/ui/events/handlers.h"
#include "game/prelude.h"

namespace game {

/// A joystick of the photo cameras. Its own node is the knob, which follows the pointer.
class TouchJoystickPhotoCam final : public Component, public PressHandler, public DragHandler {
public:
    /// Takes the present place as the one at rest; for a screen that has moved it.
    void StoreOrigValues();
    /// Lets go of the knob.
    void Restart();
    /// As if the knob stood at that pixel.
    void UpdateValue(Vec2 pixel) { position = (pixel - origWorldPosition) / radius; }

    bool allowMouseControl = true;
    float radius = 50; ///< pixels

    /// In every frame in which it is held, with a value within the unit circle.
    Event<Vec2> onUpdateValue;

private:
    void Start() override { StoreOrigValues(); }
    void OnDisable() override { Restart(); }
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WaitsForThreshold() const override { return false; }

    Vec2 position;
    std::optional<int> holder; ///< the pointer that drives it
    Vec2 origAnchoredPosition;
    Vec2 origWorldPosition;
    Vec2 origScreenResolution;
};

} // namespace game
