#pragma once

#include "bake/city/site.h"

namespace bake {

/// What stands within the pavements of a block.
void FillBlock(Site& site, IVec2 block);

} // namespace bake
