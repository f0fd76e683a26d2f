#include "game/vehicle/neon/vehicle_projectors_loader.h"

#include "engine/assets/templates.h"
#include "game/core/layers.h"

namespace game {
namespace {

/// `size` is across and along the car, in metres.
void AddPatch(Node& node, std::shared_ptr<Material> material, Vec2 size) {
    auto& projector = node.AddComponent<Projector>();
    projector.material = std::move(material);
    projector.lens.orthographicSize = size.y / 2;
    projector.lens.farClip = 3.5f;
    projector.aspect = size.x / size.y;
    projector.ignoredLayers = {layers::car};
    node.SetLayer(layers::car);
}

const Template neon("ProjectorsLight/Projector-Neon",
                    [](Node& node) { AddPatch(node, Projector::Glow(colors::white), {4.2f, 6.8f}); });
const Template shadow("ProjectorsLight/Projector-Shadow",
                      [](Node& node) { AddPatch(node, Projector::Shadow(0.9f), {3, 6.4f}); });

} // namespace

void NeonPositions::Describe(Fields& fields) {
    fields("pos", pos);
    fields("rotation", rotation);
    fields("projectorType", projectorType);
}

void VehicleProjectorsLoader::SpawnProjectors() {
    for (const auto& [pos, rotation, type] : neonPositions) {
        if (type == ProjectorType::NONE)
            continue;
        const bool isNeon = type == ProjectorType::NEON;
        auto& projector = Instantiate<Projector>(
            isNeon ? "ProjectorsLight/Projector-Neon" : "ProjectorsLight/Projector-Shadow", projectorsContent);
        projector.GetNode().SetLocalPosition(pos);
        projector.GetNode().SetLocalEulerAngles(rotation);
        projector.sortingOrder = isNeon; // the glow lies on the shadow
        if (isNeon)
            neonTuner->neonProjectors.emplace_back(projector);
    }
}

} // namespace game
