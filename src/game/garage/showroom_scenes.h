#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Level ground at the origin, and a camera that circles a car standing there, as the garage and the dealer's lot
/// show a car. Gives the camera's node.
Node& AddShowroomStage(Node& root);

} // namespace game
