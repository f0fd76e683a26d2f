#pragma once

#include "engine/ui/events/handlers.h"
#include "game/prelude.h"

namespace game {

/// Makes `target` follow the drags on this node.
class FlexibleDraggableObject final : public Component, public DragHandler {
public:
    Ref<Node> target;

private:
    void OnDrag(const PointerEvent& event) override { target->SetPosition(target->Position() + Vec3(event.delta, 0)); }
    bool WaitsForThreshold() const override { return false; }
};

} // namespace game
