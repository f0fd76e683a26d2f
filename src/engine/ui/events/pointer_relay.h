#pragma once

#include "engine/ui/events/handlers.h"

namespace engine {

/// Turns the presses and drags on its node into events, for code that lives elsewhere.
class PointerRelay final : public Component, public PressHandler, public DragHandler {
public:
    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onUp;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    bool WaitsForThreshold() const override { return false; }
};

} // namespace engine
