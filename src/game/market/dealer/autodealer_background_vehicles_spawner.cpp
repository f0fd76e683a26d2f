/*
 * Walks the child nodes of its own node and asks the vehicle factory for a background car at the
 * position and rotation of each; a spot stays empty when the catalogue has no car that may stand
 * there.
 */
#include "game/market/dealer/autodealer_background_vehicles_spawner.h"

#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"
#include "game/market/dealer/autodealer_lib.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"

namespace game {

void AutodealerBackgroundVehiclesSpawner::SpawnVehicles() const {
    const auto factory = ManagerLocator::Get<IVehicleFactory>();
    for (const Ref<Node>& spot : GetNode().Children()) {
        // Each spot draws for itself, so a model may stand twice.
        if (const std::optional<std::string> carId = DB::Get<AutodealerLib>().GetRandomVehicleShopID())
            factory->CreateBackgroundVehicleForAutodealer(*carId, spot->Position(), spot->Rotation());
    }
}

} // namespace game
