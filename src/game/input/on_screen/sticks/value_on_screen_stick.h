#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/ui_rect.h"
#include "game/prelude.h"

namespace game {

enum class StickType {
    Fixed,
    Floating, ///< the base jumps to the finger
    Dynamic,  ///< and is also dragged along when the finger goes past the range
};

enum class AxisOptions { Both, Horizontal, Vertical };

/// A virtual stick. Its node is the touch area, `background` a child of that, and `handle` a child of `background`.
class ValueOnScreenStick final : public Component, public PressHandler, public DragHandler {
public:
    /// Within the unit circle.
    Vec2 Input() const { return input; }

    StickType stickType = StickType::Fixed;
    AxisOptions axisOptions = AxisOptions::Both;
    float movementRange = 50; ///< canvas units for a full deflection
    float deadZone = 0;       ///< as a fraction of that
    bool showOnlyWhenPressed = false;
    Ref<UiRect> background;
    Ref<UiRect> handle;

    Event<Vec2> OnValueChanged;

private:
    void Awake() override;
    void OnDisable() override { Center(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Center(); }
    bool WaitsForThreshold() const override { return false; }

    void Center();
    void SetInput(Vec2 value);

    Vec2 input;
};

} // namespace game
