#pragma once

#include "bake/prelude.h"
#include "engine/assets/model_data.h"

namespace bake {

/// As few triangles as stay within about `error` metres of the surface. Loose bits that are hardly larger vanish.
/// Creases and changes of colour survive where the shape keeps an edge for them.
MeshData Simplified(const MeshData& mesh, float error);

struct LevelOfDetail {
    float distance; ///< metres from the camera
    float error;    ///< metres
    float sink = 0; ///< metres by which it shrinks, to stay below what lies on it
};

/// Gives every mesh of a subtree these levels, nearest first, but for those that would save little.
void AddCoarserLevels(ModelNode& node, std::span<const LevelOfDetail> levels);

} // namespace bake
