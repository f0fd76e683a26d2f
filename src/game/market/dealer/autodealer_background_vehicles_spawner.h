#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Parks cars of the catalogue around the dealer's lot, one on each of its child nodes, as they stand.
/// The cars belong to the scene and go with it.
class AutodealerBackgroundVehiclesSpawner final : public Component {
public:
    void SpawnVehicles() const;

private:
    void OnEnable() override { SpawnVehicles(); }
};

} // namespace game
