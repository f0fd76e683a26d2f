#pragma once

#include "game/core/records/vehicles/shop_car_data.h"
#include "game/market/records/filter_year.h"

namespace game {

using ShopCars = std::vector<ShopCarData>;

/// The dealer's catalogue: every model of the game, the cheapest first.
struct AutodealerLib {
    static AutodealerLib Load();

    /// A copy, each time.
    ShopCars ShopVehicles() const { return shopVehicles; }
    /// Warns about, and leaves out, none and a model it lists already.
    void AddShopVehicle(const ShopCarData* car);

    /// 0 for a model that it does not list.
    int GetVehicleYear(std::string_view carId) const;
    /// As many different ones as it has, up to `count`, in random order.
    std::vector<std::string> GetRandomVehiclesShopID(int count) const;
    /// One of those that may stand in the background; none when none may.
    std::optional<std::string> GetRandomVehicleShopID() const;

    ShopCars shopVehicles;
};

/// A text that is empty or "All" keeps every car; any other is looked for within the car's, whatever the case.
namespace ShopCarExtensions {

bool ContainsYear(const FilterYear& filter, const ShopCarData& car);
/// None keeps every car.
ShopCars FilterByYear(ShopCars cars, std::optional<FilterYear> filter);
ShopCars FilterByType(ShopCars cars, const std::string& type);
ShopCars FilterByBrand(ShopCars cars, const std::string& brand);
/// Those whose name starts so.
ShopCars FilterByName(ShopCars cars, const std::string& name);

// "All", and then each once, in order of appearance.
std::vector<std::string> CollectTypeNames(const ShopCars& cars);
std::vector<std::string> CollectBrandNames(const ShopCars& cars);
/// The number of each year choice that holds a car, each once; the one for all years first.
std::vector<std::string> CollectYears(const ShopCars& cars);

} // namespace ShopCarExtensions

} // namespace game
