/*
 * Supplies the vehicle builder with a car's world-space bounds, its body's physics material and a
 * reflection probe placed under it.
 */
#include "game/vehicle/factory/car_resources.h"

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

Bounds VehicleCalculateBoundsStrategy::Calculate(const CarSettings& vehicle) {
    Bounds bounds;
    // The loop runs only over panels the model has, so each can be dereferenced.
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
