#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Puts the city's achievement zones under `root`: places where stopping a while unlocks an achievement.
void PlaceAchievementZones(Node& root);

} // namespace game
