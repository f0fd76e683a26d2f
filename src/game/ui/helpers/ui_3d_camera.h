#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

/// Switches the camera that draws models among the screens. It is made on first use and outlasts the scenes.
Camera& UI3DCamera(bool active);

} // namespace game
