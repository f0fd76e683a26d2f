#pragma once

#include "engine/base/callback.h"
#include "engine/ui/graphics/sprite.h"
#include "game/prelude.h"

#include <string>

namespace game {

/// One entry of a radial menu, or of another list of options.
struct RadialMenuOptionBase {
    std::string name;
    int index = 0; ///< in its list
    Sprite sprite; ///< optional
    Action onSelectedEvent;
};

} // namespace game
