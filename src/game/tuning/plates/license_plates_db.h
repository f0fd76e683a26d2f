#pragma once

#include "engine/render/material.h"
#include "game/prelude.h"

namespace game {

struct LicensePlateMaterialData {
    std::string name;
    std::shared_ptr<Material> material;
    Color textColor;
};

struct LicensePlatesDB {
    std::vector<LicensePlateMaterialData> platesList;

    /// Null when there is none.
    const LicensePlateMaterialData* Get(std::string_view materialID) const;

    static LicensePlatesDB Load();
};

} // namespace game
