/*
 * Cuts holes by leaving out triangles. Each vertex is tested once against the box in world space,
 * and the triangle list is then rebuilt from those whose three corners all lie outside.
 */
#include "game/vehicle/meshes/mesh_hole_creator.h"

#include "engine/base/log.h"
#include "engine/render/drawables/mesh_renderer.h"

namespace game {

std::optional<MeshData> MashHoleCreatorV2::BuildMeshWithHole(const Node& meshTransform, const MeshData& originalMesh,
                                                             const Bounds& box, std::string_view name) {
    if (!originalMesh.IsValid()) {
        LogError("Mesh {} is not readable.", name.empty() ? meshTransform.name : name);
        return std::nullopt;
    }
    std::vector<bool> inside;
    for (const Vec3 position : originalMesh.positions)
        inside.push_back(box.Contains(meshTransform.TransformPoint(position)));

    // The copy keeps every vertex, so the old indices stay valid in the new list.
    MeshData cut = originalMesh;
    cut.triangles.clear();
    // Only corners are tested: a large triangle that spans the box with all its corners outside is
    // kept.
    for (auto corner = originalMesh.triangles.begin(); corner != originalMesh.triangles.end(); corner += 3)
        if (!inside[corner[0]] && !inside[corner[1]] && !inside[corner[2]])
            cut.AddTriangle(corner[0], corner[1], corner[2]);
    return cut;
}

void GenerateMeshForWarping::Start() {
    MeshRenderer& renderer = *GetNode().GetComponent<MeshRenderer>();
    renderer.ReplaceMesh(MeshHoleCreator::BuildMeshWithHole(GetNode(), renderer.mesh->Data(), *cutter));
}

} // namespace game
