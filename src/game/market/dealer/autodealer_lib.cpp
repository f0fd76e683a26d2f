/*
 * Builds the dealer's catalogue from the car models and narrows it for the screen. Load gathers
 * one entry for each car id and sorts them by money price. The filters take a list by value and
 * return it without the cars that fail, so they can be chained and leave the source untouched. The
 * collectors read such a list and give the texts of the dropdowns.
 */
#include "game/market/dealer/autodealer_lib.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text/enum_name.h"
#include "game/vehicle/car/car_model.h"

namespace game {
namespace {

constexpr char all[] = "All";

// An empty text needs no case of its own, as find gives position 0 for it. Only the exact spelling
// "All" is special: "all" is searched for like other text and would match "Small".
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
        catalogue.AddShopVehicle(&CarModel::Get(id)->shopCarData);
    // The sort is stable, so cars of equal price keep the order in which their models were listed.
    std::ranges::stable_sort(catalogue.shopVehicles, {}, &ShopCarData::MoneyCost);
    return catalogue;
}

void AutodealerLib::AddShopVehicle(const ShopCarData* car) {
    if (!car)
        return LogWarning("Attempted to add a null vehicle to the shopVehicles list.");
    // Models are told apart by id alone, and the entry that came first stays.
    if (std::ranges::find(shopVehicles, car->carID, &ShopCarData::carID) != shopVehicles.end())
        return LogWarning("Vehicle {} is already in the shopVehicles list.", car->carID);
    shopVehicles.push_back(*car);
}

int AutodealerLib::GetVehicleYear(std::string_view carId) const {
    const auto found = std::ranges::find(shopVehicles, carId, &ShopCarData::carID);
    return found == shopVehicles.end() ? 0 : found->year;
}

std::vector<std::string> AutodealerLib::GetRandomVehiclesShopID(int count) const {
    std::vector<std::string> ids;
    for (const ShopCarData& car : shopVehicles)
        ids.push_back(car.carID);
    if (std::ssize(ids) < count)
        return ids;
    // Shuffling the whole list and cutting it to length cannot give the same entry twice, as
    // separate random picks could.
    Random::Shared().Shuffle(ids);
    ids.resize(count);
    return ids;
}

std::optional<std::string> AutodealerLib::GetRandomVehicleShopID() const {
    std::vector<std::string> ids;
    for (const ShopCarData& car : shopVehicles) {
        if (!car.IsHidenForBackgroundSpawn)
            ids.push_back(car.carID);
    }
    if (ids.empty())
        return std::nullopt;
    return Random::Shared().Pick(ids);
}

bool ShopCarExtensions::ContainsYear(const FilterYear& filter, const ShopCarData& car) {
    return filter.Contains(car.year);
}

ShopCars ShopCarExtensions::FilterByYear(ShopCars cars, std::optional<FilterYear> filter) {
    if (filter)
        std::erase_if(cars, [&](const ShopCarData& car) { return !ContainsYear(*filter, car); });
    return cars;
}

ShopCars ShopCarExtensions::FilterByType(ShopCars cars, const std::string& type) {
    // A car goes only when both texts fail: type "Coupe" with subtype "Sport" stays for "sport".
    std::erase_if(cars,
                  [&](const ShopCarData& car) { return !Matches(car.type, type) && !Matches(car.SubType(), type); });
    return cars;
}

ShopCars ShopCarExtensions::FilterByBrand(ShopCars cars, const std::string& brand) {
    std::erase_if(cars, [&](const ShopCarData& car) { return !Matches(EnumName(car.brand), brand); });
    return cars;
}

ShopCars ShopCarExtensions::FilterByName(ShopCars cars, const std::string& name) {
    // "All" has no special meaning here. "ro" keeps "Roadster" but not "Euro".
    std::erase_if(cars, [&](const ShopCarData& car) { return !ToLower(car.name).starts_with(ToLower(name)); });
    return cars;
}

std::vector<std::string> ShopCarExtensions::CollectTypeNames(const ShopCars& cars) {
    std::vector<std::string> names{all};
    for (const ShopCarData& car : cars) {
        // Both texts may hold several names between commas. "Sport, Coupe" with subtype "Coupe"
        // adds Sport and Coupe once each; an empty piece is dropped by AddOnce.
        for (const std::string& piece : Split(car.type + "," + car.SubType(), ','))
            AddOnce(names, Trim(piece));
    }
    return names;
}

std::vector<std::string> ShopCarExtensions::CollectYears(const ShopCars& cars) {
    std::vector<std::string> years;
    for (const ShopCarData& car : cars) {
        // The search goes on after a match, because one year can lie in several choices.
        for (const FilterYear& bucket : FilterYear::Defaults()) {
            if (bucket.Contains(car.year))
                AddOnce(years, std::to_string(static_cast<int>(bucket.years)));
        }
    }
    return years;
}

std::vector<std::string> ShopCarExtensions::CollectBrandNames(const ShopCars& cars) {
    std::vector<std::string> names{all};
    for (const ShopCarData& car : cars)
        AddOnce(names, EnumName(car.brand));
    return names;
}

} // namespace game
