/*
 * Puts materials and scale on a rim's meshes and nodes, and points a clone's references at its own
 * parts.
 */
#include "game/vehicle/wheels/rim_settings.h"

#include "engine/base/log.h"
#include "engine/scene/clone_map.h"

namespace game {

void RimSettings::ApplyMaterials(const std::shared_ptr<Material>& rimMaterial,
                                 const std::shared_ptr<Material>& rimAltMaterial) {
    SetMaterial(rimMesh, rimMaterial);
    SetMaterial(rimAltMesh, rimAltMaterial);
}

void RimSettings::SetRimSize(Vec3 scale) {
    rimModelRotator->SetLocalScale(scale);
    spinnerRotator->SetLocalScale(scale);
}

// A clone starts with the original's references; a new `Ref` field has to be redirected here too,
// or the copy would act on the original.
void RimSettings::Relink(const CloneMap& map) {
    map.Redirect(rimMesh);
    map.Redirect(rimAltMesh);
    map.Redirect(rimModelRotator);
    map.Redirect(spinnerRotator);
}

void RimSettings::SetMaterial(Ref<MeshRenderer> renderer, const std::shared_ptr<Material>& material) {
    // Tested first, so a rim without this mesh logs nothing even for a null material.
    if (!renderer)
        return;
    if (!material)
        return LogError("Set material: Material is null");
    renderer->material = material;
    material->texture = rimTexture;
}

} // namespace game
