#pragma once

#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A hand tool for trimming collision meshes: releasing Q knocks out the triangle under the pointer. `GetMesh` trims
/// the renderer's own mesh to what lies outside a box.
class MeshRemover : public Component {
public:
    /// Knocks out the triangle under the pointer, if the pointer is over a mesh collider.
    void Shoot();
    /// Takes the triangle out of the list, which is three indices to each.
    static void RemoveTriangle(int triangle, std::vector<uint32_t>& tris);
    /// Keeps the vertices of the renderer's mesh that lie outside the box, and the triangles made of them alone.
    void GetMesh();

    Ref<BoxCollider> boxCol;
    Ref<MeshRenderer> mfilter;
    std::vector<Vec3> allVertices;
    std::vector<Vec3> boundspositions; ///< in the world, those that `GetMesh` took out
    std::vector<Vec3> newMeshVertices; ///< those that it kept

private:
    void Update() override;
};

} // namespace game
