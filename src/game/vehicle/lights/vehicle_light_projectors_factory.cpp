/*
 * Gives a light group the projector that throws its beam. Two templates hold the front and rear
 * beams; the group's type picks one, and the average position of its flares decides where it goes.
 * The group then keeps the projector and switches it with its other parts.
 */
#include "game/vehicle/lights/vehicle_light_projectors_factory.h"

#include "engine/assets/templates.h"
#include "engine/render/drawables/projector.h"
#include "engine/render/drawables/soft_textures.h"
#include "game/core/layers.h"

namespace game {
namespace {

constexpr float projectorLead = 0.6f; ///< metres ahead of the flares
constexpr Vec3 rearAim{20, 180, 0};

void AddBeam(Node& node, Color color, Lens lens, float aspect) {
    auto& beam = node.AddComponent<Projector>();
    beam.material = Projector::Glow(color);
    beam.material->texture = soft_textures::Spot();
    beam.lens = lens;
    beam.aspect = aspect;
    beam.ignoredLayers = {layers::car};
}

const Template front("ProjectorsLight/Projector-Front-Light", [](Node& node) {
    AddBeam(node, Color::Rgb(0xFFE9C4, 0.7f), {.fieldOfView = 48, .nearClip = 1.2f, .farClip = 24}, 1.5f);
});

const Template rear("ProjectorsLight/Projector-Rear-Light", [](Node& node) {
    AddBeam(node, Color::Rgb(0xFF2414, 0.4f), {.fieldOfView = 65, .nearClip = 0.6f, .farClip = 4.5f}, 1.6f);
});

// Goes through world positions, so flares under different parents still average correctly. The
// list must not be empty, since the sum is divided by its size.
Vec3 CalculateAverageLocalPosition(const Node& space, std::span<const Ref<Drawable>> flares) {
    Vec3 sum;
    for (const Ref<Drawable>& flare : flares)
        sum += space.InverseTransformPoint(flare->GetNode().Position());
    return sum / static_cast<float>(flares.size());
}

Projector& InstantiateProjectorLight(Node& parent, Vec3 spawnPos, VehicleLightType type) {
    // Every other type, brake lights included, gets the rear beam.
    const bool isFront = type == VehicleLightType::FRONT_TAIL_LIGHT;
    auto& projector = Instantiate<Projector>(
        isFront ? "ProjectorsLight/Projector-Front-Light" : "ProjectorsLight/Projector-Rear-Light", parent);
    Node& node = projector.GetNode();
    node.SetLayer(parent.GetLayer());
    // At unit scale the front node lands at 0.6 - 1.2 = -0.6 m, behind the flares, so that its
    // near plane lies 0.6 m ahead of them. The rear node sits 0.6 m forward and looks back, which
    // brings its near plane out close to the flares.
    node.SetLocalPosition(spawnPos + axis::forward * (projectorLead - (isFront ? projector.lens.nearClip : 0)));
    node.SetLocalEulerAngles(isFront ? Vec3() : rearAim);
    return projector;
}

} // namespace

void VehicleLightProjectorsFactory::InstantiateAdditionalProjectors(LightGroup& group) {
    if (group.Flares().empty())
        return;
    Node& anchor = *group.Flares()[0]->GetNode().Parent();
    group.projector =
        InstantiateProjectorLight(anchor, CalculateAverageLocalPosition(anchor, group.Flares()), group.type);
    group.projector->GetNode().SetActive(false);
}

} // namespace game
