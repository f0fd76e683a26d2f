#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// The root of a text-entry pop-up in a layout. It has no behaviour of its own.
class InputDialog final : public Component {};

} // namespace game
