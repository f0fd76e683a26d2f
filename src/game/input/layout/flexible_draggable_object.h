#pragma once

#include "engine/ui/events/handlers.h"
#include "game/prelude.h"

namespace game {

/// Makes `target` follow the drags on this node.
class FlexibleDraggableObject final : public Component, public DragHandler {
public:
    Ref<Node> target;

private:
    // A drag begins only after a few pixels, so that a switch on this node can still be clicked.
    void OnBeginDrag(const PointerEvent& event) override { Move(event.position - event.delta - event.pressPosition); }
    void OnDrag(const PointerEvent& event) override { Move(event.delta); }

    void Move(Vec2 pixels) const { target->SetPosition(target->Position() + Vec3(pixels, 0)); }
};

} // namespace game
