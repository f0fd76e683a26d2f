#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// Picks a point in its rectangle, from (0, 0) at the bottom left to (1, 1). All four directions move the point, so
/// with keys or a gamepad Submit takes hold of it and lets it go again.
class BoxSlider : public Selectable, public DragHandler, public SubmitHandler {
public:
    Vec2 Value() const { return value; }
    void SetValue(Vec2 newValue);
    void SetValueSilently(Vec2 newValue);

    void OnMove(Direction move) override;

    Ref<UiRect> handle;
    float keyStep = 0.05f;

    Event<Vec2> onValueChanged;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WaitsForThreshold() const override { return false; }
    void OnSubmit() override { Hold(!held); }
    void OnDeselect() override { Hold(false); }
    void Hold(bool hold);

    Vec2 value;
    bool held = false;
};

} // namespace engine
