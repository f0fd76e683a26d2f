#include "game/market/dealer/autodealer_lib.h"

#include "engine/base/text/enum_name.h"
#include "game/vehicle/car/car_model.h"

namespace game {
namespace {

constexpr char all[] = "All";

bool Matches(const std::string& text, const std::string& wanted) {
    return wanted == all || ToLower(text).find(ToLower(wanted)) != std::string::npos;
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
    if (!name.empty() && std::ranges::find(names, name) == names.end())
        names.emplace_back(name);
}

} // namespace

AutodealerLib AutodealerLib::Load() {
    AutodealerLib catalogue;
    for (const std::string& id : CarModel::AllIDs())
        catalogue.shopVehicles.push_back(CarModel::Get(id)->shopCarData);
    std::ranges::stable_sort(catalogue.shopVehicles, {}, &ShopCarData::moneyCost);
    return catalogue;
}

int AutodealerLib::GetVehicleYear(std::string_view carId) const {
    const auto found = std::ranges::find(shopVehicles, carId, &ShopCarData::carID);
    return found == shopVehicles.end() ? 0 : found->year;
}

ShopCars ShopCarExtensions::FilterByYear(ShopCars cars, FilterYear filter) {
    std::erase_if(cars, [&](const ShopCarData& car) { return !filter.Contains(car.year); });
    return cars;
}

ShopCars ShopCarExtensions::FilterByType(ShopCars cars, const std::string& type) {
    std::erase_if(cars,
                  [&](const ShopCarData& car) { return !Matches(car.type, type) && !Matches(car.subType, type); });
    return cars;
}

ShopCars ShopCarExtensions::FilterByBrand(ShopCars cars, const std::string& brand) {
    std::erase_if(cars, [&](const ShopCarData& car) { return !Matches(EnumName(car.brand), brand); });
    return cars;
}

ShopCars ShopCarExtensions::FilterByName(ShopCars cars, const std::string& name) {
    std::erase_if(cars, [&](const ShopCarData& car) { return !ToLower(car.name).starts_with(ToLower(name)); });
    return cars;
}

std::vector<std::string> ShopCarExtensions::CollectTypeNames(const ShopCars& cars) {
    std::vector<std::string> names{all};
    for (const ShopCarData& car : cars) {
        for (const std::string& piece : Split(car.type + "," + car.subType, ','))
            AddOnce(names, Trim(piece));
    }
    return names;
}

std::vector<std::string> ShopCarExtensions::CollectBrandNames(const ShopCars& cars) {
    std::vector<std::string> names{all};
    for (const ShopCarData& car : cars)
        AddOnce(names, EnumName(car.brand));
    return names;
}

} // namespace game
