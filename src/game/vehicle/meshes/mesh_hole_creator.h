#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

struct MashHoleCreatorV2 {
    /// The mesh without the triangles that have a corner in the box, which is in the world. No vertex is renumbered.
    /// Data whose lists disagree or whose triangles name missing corners is logged and gives nothing, so that the
    /// caller keeps what it had.
    static std::optional<MeshData> BuildMeshWithHole(const Node& meshTransform, const MeshData& originalMesh,
                                                     const Bounds& box, std::string_view name = {});
};

/// Cuts a hole where a collider stands.
struct MeshHoleCreator {
    /// A mesh that cannot be read comes back as it was.
    static MeshData BuildMeshWithHole(const Node& meshTransform, const MeshData& mesh, const Collider& cutter) {
        return GenerateMeshWithBoxHole(meshTransform, mesh, cutter.WorldBounds());
    }
    /// The same, with the box in the world.
    static MeshData GenerateMeshWithBoxHole(const Node& meshTransform, const MeshData& mesh, const Bounds& box) {
        return MashHoleCreatorV2::BuildMeshWithHole(meshTransform, mesh, box).value_or(mesh);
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
