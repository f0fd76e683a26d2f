#pragma once

#include "engine/base/log.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

struct MeshesCombiner {
    /// Gives `target` one mesh made of all these, with their vertices as they lie in the world.
    static void CombineMeshesToObject(Node& target, std::span<const Ref<MeshRenderer>> meshes,
                                      std::shared_ptr<Material> material) {
        MeshData combined;
        for (const Ref<MeshRenderer>& part : meshes) {
            combined.Append(part->mesh->Data(), part->GetNode().WorldMatrix());
            LogInfo("combine  :{}", part->GetNode().name);
        }
        target.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(combined)), std::move(material));
    }
};

} // namespace game
