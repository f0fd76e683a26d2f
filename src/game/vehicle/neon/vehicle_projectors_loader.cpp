#include "game/vehicle/neon/vehicle_projectors_loader.h"

#include "engine/assets/templates.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/soft_textures.h"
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

/// The ground darkens from a little under the body to a little past it, so that the car sits on the road.
constexpr float shadowUnderBody = 0.3f; ///< metres
constexpr float shadowPastBody = 0.35f;

/// Where the body's colliders reach, in the car's own space.
Bounds BodyBounds(const Node& car) {
    Bounds body;
    for (const Ref<BoxCollider>& box : car.GetComponents<BoxCollider>())
        body.Encapsulate(Bounds::Around(box->Center(), box->Size()));
    return body;
}

/// Fits the soft shadow to the body, whatever the car's length and width.
void FitShadow(Projector& projector, const Node& car) {
    const Bounds body = BodyBounds(car);
    if (body.IsEmpty())
        return;
    const Vec2 size = Vec2(body.Size().x, body.Size().z) + 2 * shadowPastBody;
    projector.lens.orthographicSize = size.y / 2;
    projector.aspect = size.x / size.y;
    projector.material = projector.material->Copy();
    projector.material->texture = soft_textures::Footprint(size, shadowUnderBody + shadowPastBody);
    const Vec3 place = projector.GetNode().LocalPosition();
    projector.GetNode().SetLocalPosition({body.Center().x, place.y, body.Center().z});
}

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
        else
            FitShadow(projector, GetNode());
    }
}

} // namespace game
