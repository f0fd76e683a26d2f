/*
 * Reads the marks from their content file anew on each call and keeps no copy.
 */
#include "game/events/freeride/minimap_icons_db.h"

#include "engine/base/json/content.h"

namespace game {

MinimapIconsDB MinimapIconsDB::Load() {
    return ReadContent<MinimapIconsDB>("city/minimap_icons.json");
}

} // namespace game
