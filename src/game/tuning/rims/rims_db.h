#pragma once

#include "game/ui/helpers/asset_lists.h"

namespace game {

/// A model's id, such as "Rim_3", and the number by which a build names it.
struct IDAndIndex {
    std::string id;
    int index = 0;
};

/// The built-in rims, in the order of their numbers.
struct RimsDB : AutomatorListBase<IDAndIndex> {
    int GetAssetsCount() const { return static_cast<int>(assetsList.size()); }
    const std::string& GetIDByIndex(int position) const { return assetsList.at(position).id; }
    /// With the number after the id's first '_', or with 0.
    static IDAndIndex GetIndex(const std::string& id);

    static RimsDB Load() { return List("Rims/"); }

protected:
    static RimsDB List(std::string_view folder);
};

struct TiresDB : RimsDB {
    static TiresDB Load() { return {List("Tires/")}; }
};

} // namespace game
