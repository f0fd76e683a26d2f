/*
 * Carves boxes out of a car's meshes, one cut after another. For each cut it works out the box in
 * world space, gathers the renderers on the layers that the cut names, and swaps their meshes for
 * holed ones. Since the new mesh takes the old one's place, a later cut works on what an earlier
 * one left, and a list applied twice starts the second time from meshes already cut.
 */
#include "game/tuning/tuners/cut_mesh_tuner.h"

#include "game/vehicle/meshes/mesh_hole_creator.h"

namespace game {

void CutMeshTuner::ApplyMeshCutOperations(std::span<const std::shared_ptr<CutOperation>> cuts) const {
    for (const auto& cut : cuts)
        ApplyCutMeshOperation(*cut);
}

void CutMeshTuner::ApplyCutMeshOperation(const CutOperation& cut) const {
    const Bounds box = ApplyCutParametersToCutBox(cut);
    for (const Ref<MeshRenderer>& part : GetCarMeshesByLayer(cut.layers))
        if (part->mesh)
            // Nothing back means the mesh could not be read: the part stays as it is rather than vanish.
            if (auto holed =
                    MashHoleCreatorV2::BuildMeshWithHole(part->GetNode(), part->mesh->Data(), box, part->mesh->name))
                part->ReplaceMesh(*std::move(holed));
}

Bounds CutMeshTuner::ApplyCutParametersToCutBox(const CutOperation& cut) const {
    // The cut's own pose comes first and places the box on the car; the car's world matrix then
    // carries it along, so the box follows the car wherever it stands.
    const Mat4 pose = vehicle->GetNode().WorldMatrix() * Compose(cut.position, FromEuler(cut.rotation), cut.scale);
    return Bounds::Around({}, Vec3(1)).Transformed(pose);
}

CarSettings::Renderers CutMeshTuner::GetCarMeshesByLayer(CarLayers layers) const {
    using enum CarLayers;
    const CarSettings& car = *vehicle;
    CarSettings::Renderers found;
    // Layers are flags, so one cut may name several. A car may lack a main renderer, yet
    // ApplyCutMeshOperation dereferences each part it gets, so the merged list must hold no nulls.
    const auto add = [&](CarLayers flag, CarSettings::Renderer main, const CarSettings::Renderers& others = {}) {
        if (HasFlag(layers, flag))
            found = Present({found, {main}, others});
    };
    add(BODY, car.body, car.body1All);
    add(BODY_2, car.body2, car.body2All);
    add(BODY_3, car.body3, car.body3All);
    add(BED_BODY, car.bedBody);
    add(BED_GLASS, car.bedGlass);
    add(GLASS, car.glass, car.windows);
    add(ADDITIONAL_GLASS, car.additionalGlass);
    add(INTERIOR, car.interior ? car.interior->GetComponent<MeshRenderer>() : nullptr, car.texturedDetailsAll);
    add(CHROME, {}, car.chromeAll);
    add(GLASS, {}, car.glassAll);
    add(ALUMINUM, {}, car.aluminumAll);
    return found;
}

} // namespace game
