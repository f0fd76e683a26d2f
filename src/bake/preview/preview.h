#pragma once

#include "engine/assets/image.h"
#include "engine/base/system/files.h"

namespace bake {

/// One sheet that shows a baked model from every side, through the game's renderer. It needs no display.
/// A car is shown whole, dropped and lifted, and the address "Cars" shows them all.
/// Throws when the model is missing or damaged.
engine::Image DrawPreview(const engine::Path& bakedFolder, std::string_view address);

} // namespace bake
