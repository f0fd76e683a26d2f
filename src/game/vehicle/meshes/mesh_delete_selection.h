#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Holds a copy of a mesh's corners and triangles, for picking them apart by hand.
class MeshDeleteSelection : public Component {
public:
    void SelectMeshAndTriangle() {
        verts = editableMesh->mesh->Data().positions;
        triangles = editableMesh->mesh->Data().triangles;
    }

    Ref<MeshRenderer> editableMesh;
    std::vector<Vec3> verts;
    std::vector<uint32_t> triangles;
};

} // namespace game
