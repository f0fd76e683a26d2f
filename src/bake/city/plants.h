#pragma once

#include "bake/prelude.h"
#include "engine/assets/image.h"
#include "engine/assets/model_data.h"

namespace bake {

/// "Palm", "ShortPalm" and "Tree", standing on their origins. Copies of one share its meshes.
std::map<std::string, ModelNode> MakePlants();

/// The picture at "City/Surfaces/Plants": a palm's frond, its bark and a clump of leaves.
Image PaintPlants();

} // namespace bake
