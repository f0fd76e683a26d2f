/*
 * Reads the icon table from JSON and finds an entry by searching it in order for an exact,
 * case-sensitive key.
 */
#include "game/events/city/game_icons_db.h"

#include "engine/base/json/content.h"

namespace game {

GameIconsDB GameIconsDB::Load() {
    return ReadContent<GameIconsDB>("events/icons.json");
}

GameIconData GameIconsDB::GetIconAndDataByKey(std::string_view key) const {
    const auto found = std::ranges::find(icons, key, &GameIconData::key);
    if (found == icons.end())
        throw Error("No game icon has the key {}", key);
    return *found;
}

} // namespace game
