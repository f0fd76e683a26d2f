#pragma once

#include "bake/prelude.h"
#include "engine/assets/model_data.h"

namespace bake {

/// Throws an error that names everything the game would miss in a car's model.
void CheckCar(const ModelNode& root, const Json& build);

/// Takes out the variants that the build does not show, and the lamps' glow.
void ShowStock(ModelNode& node, const Json& build);

} // namespace bake
