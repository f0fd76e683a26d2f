/*
 * Lists the rim or tyre models in a folder, sorted by the number in their ids.
 */
#include "game/tuning/rims/rims_db.h"

#include "engine/assets/assets.h"
#include "engine/render/model.h"

namespace game {

// "Rim_12_a" gives 12. Without a '_', `npos + 1` wraps to 0 and the whole id is parsed.
IDAndIndex RimsDB::GetIndex(const std::string& id) {
    const std::string rest = id.substr(id.find('_') + 1);
    return {id, ParseNumber<int>(rest.substr(0, rest.find('_'))).value_or(0)};
}

RimsDB RimsDB::List(std::string_view folder) {
    RimsDB list;
    for (const std::string& address : Assets::List<Model>(folder))
        if (const IDAndIndex entry = GetIndex(address.substr(folder.size())); entry.index > 0)
            list.assetsList.push_back(entry);
    std::ranges::sort(list.assetsList, {}, &IDAndIndex::index);
    return list;
}

} // namespace game
