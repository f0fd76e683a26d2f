#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

struct MashHoleCreatorV2 {
    /// The mesh without the triangles that have a corner in the box, which is in the world. No vertex is renumbered.
    static MeshData BuildMeshWithHole(const Node& meshTransform, const MeshData& originalMesh, const Bounds& box);
};

/// Cuts a hole where a collider stands.
struct MeshHoleCreator {
    static MeshData BuildMeshWithHole(const Node& meshTransform, const MeshData& mesh, const Collider& cutter) {
        return MashHoleCreatorV2::BuildMeshWithHole(meshTransform, mesh, cutter.WorldBounds());
    }
};

/// Cuts a hole into the mesh beside it when it starts.
class GenerateMeshForWarping : public Component {
public:
    Ref<Collider> cutter; ///< its bounds are the hole

private:
    void Start() override;
};

} // namespace game
