/*
 * Parses the baked layout at the first call, into a function-local static that all callers share.
 */
#include "game/world/city/city_layout.h"
#include "engine/base/json/content.h"

namespace game {

const CityLayout& CityLayout::Get() {
    static const auto layout = ReadJsonFile<CityLayout>(BakedFolder() / "City/Layout.json");
    return layout;
}

} // namespace game
