#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Dresses a renderer in one of the shared finishes, named by its id, when it wakes. With an unknown id the renderer
/// keeps what it wears.
class ResourceMaterialApplyer : public Component {
public:
    /// Takes the renderer of its own node.
    void GetMeshRend() { meshRenderer = GetNode().GetComponent<MeshRenderer>(); }

    Ref<MeshRenderer> meshRenderer; ///< its own node's when not set
    std::string resourcePath;

private:
    void Awake() override;
};

} // namespace game
