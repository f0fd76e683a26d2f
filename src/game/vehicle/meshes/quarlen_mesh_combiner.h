#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Merges many small meshes into a few, to save draws. It leaves out what is hidden, and each merged node holds at
/// most `maxVertices` (unless one mesh alone has more), in one child for each look: material, tint and shadow.
struct QuarlenMeshCombiner {
    static constexpr int maxVertices = 56'399;

    /// Merges all that is under `combineParrent`, puts the merged nodes beside it, destroys it, and gives the last
    /// merged node, or none.
    static Ref<Node> Combiner(Node& combineParrent);
    /// Replaces what is under a rim's rotator, four levels down, with merged nodes that turn with it.
    static void CombinerRims(Node& combineParrent);
    static std::vector<Ref<Node>> GetAllGameobjects(const Node& root, int levels = 4);
};

} // namespace game
