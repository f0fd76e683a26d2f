/*
 * Checks the dealer's list filters, the filter choices gathered from a list of cars, and the
 * random picks from the catalogue. The first test runs on three small cars whose types, brands and
 * years are picked to meet the edge cases. The second hides cars one after the other and compares
 * the single pick with the pick of several.
 */
#include "game/market/dealer/autodealer_lib.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

ShopCarData Car(std::string name, int year, std::string type, std::string subType = "",
                VehicleBrands brand = VehicleBrands::HARRIS) {
    return {.brand = brand,
            .carID = name,
            .name = name,
            .year = year,
            .type = std::move(type),
            .subType = std::move(subType)};
}

std::vector<std::string> Names(const ShopCars& cars) {
    std::vector<std::string> names;
    for (const ShopCarData& car : cars)
        names.push_back(car.name);
    return names;
}

TEST(DealerCatalogue, FiltersListAndCollectAsTheScreenNeeds) {
    using namespace ShopCarExtensions;
    const ShopCars cars{Car("Regent", 1965, "Coupe, Sedan"),
                        Car("Ruby", 1972, "Truck", "Pickup,sedan", VehicleBrands::RUBY_MOTORS),
                        Car("Future", 2023, "Sedan")};
    // "Sedan" also finds Ruby through its lower-case subtype, but the word that keeps everything
    // has to be exactly "All" or empty. A brand matches on part of its enum name, so "ruby" works
    // and "ruby motors" with a space does not. Names match from their start: "REG" finds Regent,
    // "gent" finds nothing.
    const std::pair<ShopCars, std::vector<std::string>> cases[] = {
        {FilterByType(cars, "Sedan"), {"Regent", "Ruby", "Future"}},
        {FilterByType(cars, "all"), {}},
        {FilterByType(cars, "All"), {"Regent", "Ruby", "Future"}},
        {FilterByType(cars, ""), {"Regent", "Ruby", "Future"}},
        {FilterByBrand(cars, "ruby"), {"Ruby"}},
        {FilterByBrand(cars, "ruby motors"), {}},
        {FilterByName(cars, "REG"), {"Regent"}},
        {FilterByName(cars, "gent"), {}},
        {FilterByYear(cars, FilterYear::Defaults()[6]), {"Regent"}},
        {FilterByYear(cars, FilterYear::Defaults()[10]), {}},
        {FilterByYear(cars, std::nullopt), {"Regent", "Ruby", "Future"}},
    };
    for (const auto& [filtered, expected] : cases)
        EXPECT_EQ(Names(filtered), expected);

    // Types are split at commas, trimmed and listed in the order met. Spellings that differ in
    // case stay apart, so both Sedan and sedan appear.
    EXPECT_THAT(CollectTypeNames(cars), ElementsAre("All", "Coupe", "Sedan", "Truck", "Pickup", "sedan"));
    EXPECT_THAT(CollectBrandNames(cars), ElementsAre("All", "HARRIS", "RUBY_MOTORS"));
    // 1965 and 1972 give their decade digits 6 and 7 after the leading "0". 2023 adds no digit,
    // and an empty list does not even give the "0".
    EXPECT_THAT(CollectYears({cars[0], cars[1]}), ElementsAre("0", "6", "7"));
    EXPECT_THAT(CollectYears({cars[2]}), ElementsAre("0"));
    EXPECT_TRUE(CollectYears({}).empty());
}

TEST(DealerCatalogue, BackgroundCarsAreOnlyThoseThatMayStandThere) {
    AutodealerLib catalogue{{Car("Regent", 1965, "Coupe"), Car("Ruby", 1972, "Truck")}};
    catalogue.shopVehicles[0].isHidenForBackgroundSpawn = true;
    // The pick is random, so it is repeated to make a wrong one very likely to show.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(catalogue.GetRandomVehicleShopID(), "Ruby");
    catalogue.shopVehicles[1].isHidenForBackgroundSpawn = true;
    EXPECT_EQ(catalogue.GetRandomVehicleShopID(), std::nullopt);
    // Both cars are hidden by now, yet the pick of several still returns them. Asking for five
    // gives the two there are.
    EXPECT_THAT(catalogue.GetRandomVehiclesShopID(5), ElementsAre("Regent", "Ruby"));
    EXPECT_EQ(catalogue.GetRandomVehiclesShopID(2).size(), 2u);
}

} // namespace
} // namespace game
