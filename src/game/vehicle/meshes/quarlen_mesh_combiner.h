#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Merges many small meshes into a few, to save draws. It looks four levels down, and each merged node holds at
/// most `maxVertices`, in one child for each material.
struct QuarlenMeshCombiner {
    static constexpr int maxVertices = 56'399;

    /// Puts the merged nodes beside `combineParrent`, which is destroyed, and gives the last of them.
    static Ref<Node> Combiner(Node& combineParrent);
    /// Replaces what is under a rim's rotator.
    static void CombinerRims(Node& combineParrent);
    static std::vector<Ref<Node>> GetAllGameobjects(const Node& root, int levels = 4);
};

} // namespace game
