#pragma once

#include "engine/base/log.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// The root of a tyre.
class TireSettings : public Component {
public:
    void ApplyMaterials(const std::shared_ptr<Material>& material) {
        if (tireMeshForPaint)
            SetMaterial(tireMeshForPaint, material);
    }

    static void SetMaterial(Ref<MeshRenderer> renderer, const std::shared_ptr<Material>& material) {
        if (!material)
            LogError("Set material: Material is null");
        else if (renderer)
            renderer->material = material;
    }

    /// Takes the first child for the tyre's mesh, and puts it in its default pose.
    void ResetPos() {
        Node& mesh = GetNode().Child(0);
        tireMesh = mesh.GetComponent<MeshRenderer>();
        mesh.SetLocalPosition({defaultPos, 0, 0});
        mesh.SetLocalEulerAngles({0, defaultRotate, 0});
        mesh.SetLocalScale(Vec3(1));
    }

    Ref<MeshRenderer> tireMesh;
    Ref<MeshRenderer> tireMeshForPaint; ///< the whitewall, if it has one
    float rimMultipler = 1;             ///< the rim's scale over the tyre's
    float rimWidthMultipler = 1.55f;    ///< and on top of that, across
    float defaultRotate = 0;
    float defaultPos = 0.143f;
};

} // namespace game
