#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/tuning/paint/material_settable.h"

namespace game {

/// The root of a rim: which of its meshes are painted, and which of its nodes turn.
class RimSettings : public Component, public IMaterialSettable {
public:
    MaterialSlot MaterialType() const override { return MaterialSlot::RIMS; }
    void SetMaterial(const std::shared_ptr<Material>& material) override { SetMaterial(rimMesh, material); }
    void ApplyMaterials(const std::shared_ptr<Material>& rimMaterial, const std::shared_ptr<Material>& rimAltMaterial);
    void SetRimSize(Vec3 scale);

    Ref<MeshRenderer> rimMesh;
    Ref<MeshRenderer> rimAltMesh;
    std::shared_ptr<Texture> rimTexture;
    Ref<Node> rimModelRotator; ///< spins with the wheel
    Ref<Node> spinnerRotator;  ///< only steers with it
    bool hasSpinner = false;

private:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RimSettings>(*this); }
    void Relink(const CloneMap& map) override;

    void SetMaterial(Ref<MeshRenderer> renderer, const std::shared_ptr<Material>& material);
};

} // namespace game
