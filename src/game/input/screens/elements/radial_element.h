#pragma once

#include "game/ui/kit/element.h"

namespace game::kit {

/// A closed, empty radial menu with room for eight options. `Into` gives the `RadialMenu`.
Element Radial();

} // namespace game::kit
