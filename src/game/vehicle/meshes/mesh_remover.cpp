/*
 * Trims meshes in two separate ways. A key release casts a ray through the pointer and takes the
 * struck triangle out of the mesh collider, leaving the drawn mesh alone. `GetMesh` instead
 * rebuilds the drawn mesh without the vertices inside a box, and leaves lists of what it found,
 * removed and kept.
 */
#include "game/vehicle/meshes/mesh_remover.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/mesh_colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

void MeshRemover::Update() {
    if (Input::Get().Keyboard()["q"].WasReleasedThisFrame())
        Shoot();
}

void MeshRemover::Shoot() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const auto hit = Physics::Get().Raycast(camera->ScreenPointToRay(Input::Get().MousePosition()), infinity);
    if (!hit)
        return;
    LogInfo("Hit something");
    const Ref<MeshCollider> collider = hit->collider.As<MeshCollider>();
    // A negative triangle would index before the start of the list.
    if (!collider || hit->triangle < 0)
        return;
    const CollisionMesh& mesh = collider->Mesh();
    // Works on a copy, which then goes back to the collider as a whole new mesh with the same
    // vertices.
    std::vector<uint32_t> tris(mesh.Indices().begin(), mesh.Indices().end());
    RemoveTriangle(hit->triangle, tris);
    collider->SetMesh({{mesh.Positions().begin(), mesh.Positions().end()}, std::move(tris)});
}

void MeshRemover::RemoveTriangle(int triangle, std::vector<uint32_t>& tris) {
    // Triangle 2 occupies entries 6 to 8. Once they are gone, later triangles move down by one, so
    // numbers from an earlier raycast no longer fit.
    const auto first = tris.begin() + 3 * triangle;
    tris.erase(first, first + 3);
}

void MeshRemover::GetMesh() {
    allVertices.clear();
    boundspositions.clear();
    newMeshVertices.clear();
    const MeshData& whole = mfilter->mesh->Data();
    allVertices = whole.positions;
    LogInfo("start calculationBounds : {}", allVertices.size());

    const Bounds box = boxCol->WorldBounds();
    const Node& node = mfilter->GetNode();
    // Marks a vertex that has no place in the new mesh.
    constexpr uint32_t removed = ~0u;
    std::vector<uint32_t> renumbered(allVertices.size(), removed);
    MeshData trimmed;
    for (size_t i = 0; i < allVertices.size(); ++i) {
        if (const Vec3 world = node.TransformPoint(allVertices[i]); box.Contains(world)) {
            boundspositions.push_back(world);
            continue;
        }
        // With four vertices and only number 1 in the box, the new numbers are 0, removed, 1, 2.
        // Triangle 0, 2, 3 then becomes 0, 1, 2, while any triangle that uses vertex 1 is dropped.
        renumbered[i] = static_cast<uint32_t>(trimmed.positions.size());
        newMeshVertices.push_back(allVertices[i]);
        trimmed.positions.push_back(allVertices[i]);
        const auto keep = [i](const auto& from, auto& to) {
            // An attribute that the mesh lacks stays empty in the result; one that it has must
            // cover every vertex.
            if (!from.empty())
                to.push_back(from[i]);
        };
        keep(whole.normals, trimmed.normals);
        keep(whole.uvs, trimmed.uvs);
        keep(whole.uvs2, trimmed.uvs2);
        keep(whole.colors, trimmed.colors);
    }
    for (auto corner = whole.triangles.begin(); corner != whole.triangles.end(); corner += 3)
        if (std::all_of(corner, corner + 3, [&](uint32_t index) { return renumbered[index] != removed; }))
            trimmed.AddTriangle(renumbered[corner[0]], renumbered[corner[1]], renumbered[corner[2]]);
    // Comes after the last read of `whole`, which refers to the mesh being replaced.
    mfilter->ReplaceMesh(std::move(trimmed));
    LogInfo("boundpositions : {}", boundspositions.size());
}

} // namespace game
