#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A snapshot of a node, shown across its parent's x = 0. It shares the node's meshes and materials.
class MirrorManager {
public:
    /// Drops the copy, and takes a new one if `source` is to be mirrored.
    void Rebuild(Node& source, bool isMirrored);
    /// Follows the source's pose.
    void UpdateMirror() const;
    void Destroy();

    Ref<Node> part; ///< the copy, if there is one

private:
    Ref<Node> source;
};

} // namespace game
