#pragma once

#include "game/market/records/filter_year.h"
#include "game/market/records/shop_car_data.h"

namespace game {

using ShopCars = std::vector<ShopCarData>;

/// The dealer's catalogue: every model of the game, the cheapest first.
struct AutodealerLib {
    static AutodealerLib Load();

    /// 0 for a model that it does not list.
    int GetVehicleYear(std::string_view carId) const;

    ShopCars shopVehicles;
};

/// A text that is empty or "All" keeps every car; any other is looked for within the car's, whatever the case.
namespace ShopCarExtensions {

ShopCars FilterByYear(ShopCars cars, FilterYear filter);
ShopCars FilterByType(ShopCars cars, const std::string& type);
ShopCars FilterByBrand(ShopCars cars, const std::string& brand);
/// Those whose name starts so.
ShopCars FilterByName(ShopCars cars, const std::string& name);

// "All", and then each once, in order of appearance.
std::vector<std::string> CollectTypeNames(const ShopCars& cars);
std::vector<std::string> CollectBrandNames(const ShopCars& cars);

} // namespace ShopCarExtensions

} // namespace game
