/*
 * Finds a finish by its id on waking and dresses the renderer in it.
 */
#include "game/vehicle/car/resource_material_applyer.h"

#include "game/core/registry/db.h"
#include "game/tuning/paint/materials_lib.h"

namespace game {

void ResourceMaterialApplyer::Awake() {
    if (!meshRenderer)
        GetMeshRend();
    const std::vector<MaterialRef>& finishes = DB::Get<MaterialsLib>().materialRefs;
    // Each renderer gets a Material object of its own, built from the entry found.
    if (const auto found = std::ranges::find(finishes, resourcePath, &MaterialRef::id); found != finishes.end())
        meshRenderer->material = std::make_shared<Material>(Material::From(found->material));
}

} // namespace game
