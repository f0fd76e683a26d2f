#pragma once

#include "game/input/layout/stored_layout.h"
#include "game/input/screens/art/artwork.h"
#include "game/ui/kit/element.h"

/// What the on-screen controls are put together from.
namespace game::kit {

/// A control that the player can move, resize and switch off in the layout editor. Until then its middle stands at
/// `offset` from `anchor`, a point of the parent from (0, 0) to (1, 1). `content` is laid out at `size`, and scaled.
Element Movable(BravikGameUIButtons id, Vec2 anchor, Vec2 offset, Vec2 size, Element content);

Element Drawn(Artwork::Drawing drawing);
/// Whether the control at or below that node is being held.
bool IsHeld(const Node& node);

} // namespace game::kit
