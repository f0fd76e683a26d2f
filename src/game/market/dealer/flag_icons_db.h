#pragma once

#include "engine/render/texture.h"
#include "game/core/records/vehicles/shop_car_data.h"

namespace game {

struct FlagIconData {
    VehicleCountryEnum key = VehicleCountryEnum::NONE;
    std::shared_ptr<Texture> icon;
};

/// The flags of the countries that cars come from.
struct FlagIconsDB {
    static FlagIconsDB Load();

    /// None, and an error in the log, for a country without a flag.
    std::shared_ptr<Texture> GetIconByKey(VehicleCountryEnum country) const;
    /// An error for a country that it does not list.
    const FlagIconData& GetIconAndDataByKey(VehicleCountryEnum country) const;

    std::shared_ptr<Texture> defaultSprite;
    std::vector<FlagIconData> icons;
};

} // namespace game
