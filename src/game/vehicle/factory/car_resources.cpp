#include "game/vehicle/factory/car_resources.h"

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/render/lighting/reflection_probe.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/graphics/reflection_settings.h"

namespace game {
namespace {

constexpr float reflectionProbeSize = 7; ///< metres; just the car

const Template registration(RealtimeReflectionsProvider::address, [](Node& node) {
    node.AddComponent<ReflectionProbe>().size = Vec3(reflectionProbeSize);
    node.AddComponent<DynamicReflectionsSettings>();
});

} // namespace

Bounds VehicleCalculateBoundsStrategy::Calculate(const CarSettings& vehicle) {
    Bounds bounds;
    for (const Ref<MeshRenderer>& panel : Present({{vehicle.body, vehicle.body2, vehicle.body3}}))
        bounds.Encapsulate(panel->WorldBounds());
    return bounds;
}

std::shared_ptr<const PhysicsMaterial> PhysicMaterialsProvider::GetCarBody() const {
    return Assets::Load<PhysicsMaterial>("PhysicMaterials/CarBody");
}

Ref<Node> RealtimeReflectionsProvider::GetRealtimeReflection(Node& car) const {
    return Instantiate(address, car);
}

} // namespace game
