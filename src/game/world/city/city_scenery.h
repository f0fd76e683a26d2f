#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Puts the city under `root`: streets and buildings to see and to hit, props, traffic lights, parked cars and the
/// sea. For as long as it stands, its `RoadGraph` is bound in the `Container`, also as the `IWaypointGraph`.
void BuildCityScenery(Node& root);

} // namespace game
