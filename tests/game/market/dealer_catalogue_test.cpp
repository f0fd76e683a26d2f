#include "game/market/dealer/autodealer_lib.h"
#include "game/market/dealer/screens/discount_price_widget.h"
#include "support/log_watch.h"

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

    EXPECT_THAT(CollectTypeNames(cars), ElementsAre("All", "Coupe", "Sedan", "Truck", "Pickup", "sedan"));
    EXPECT_THAT(CollectBrandNames(cars), ElementsAre("All", "HARRIS", "RUBY_MOTORS"));
    EXPECT_THAT(CollectYears({cars[0], cars[1]}), ElementsAre("0", "6", "7"));
    EXPECT_THAT(CollectYears({cars[2]}), ElementsAre("0"));
    EXPECT_TRUE(CollectYears({}).empty());
}

TEST(DealerCatalogue, ListsEachModelOnceAndHandsOutCopies) {
    AutodealerLib catalogue;
    const ShopCarData regent = Car("Regent", 1965, "Coupe");
    catalogue.AddShopVehicle(&regent);
    catalogue.AddShopVehicle(nullptr);
    catalogue.AddShopVehicle(&regent);
    EXPECT_LOGGED("Attempted to add a null vehicle to the shopVehicles list.");
    EXPECT_LOGGED("Vehicle Regent is already in the shopVehicles list.");
    catalogue.ShopVehicles().clear();
    EXPECT_THAT(Names(catalogue.ShopVehicles()), ElementsAre("Regent"));
}

TEST(DealerCatalogue, BackgroundCarsAreOnlyThoseThatMayStandThere) {
    AutodealerLib catalogue{{Car("Regent", 1965, "Coupe"), Car("Ruby", 1972, "Truck")}};
    catalogue.shopVehicles[0].IsHidenForBackgroundSpawn = true;
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(catalogue.GetRandomVehicleShopID(), "Ruby");
    catalogue.shopVehicles[1].IsHidenForBackgroundSpawn = true;
    EXPECT_EQ(catalogue.GetRandomVehicleShopID(), std::nullopt);
    EXPECT_THAT(catalogue.GetRandomVehiclesShopID(5), ElementsAre("Regent", "Ruby"));
    EXPECT_EQ(catalogue.GetRandomVehiclesShopID(2).size(), 2u);
}

TEST(DealerCatalogue, PricesAreWrittenInGroupsOfThree) {
    const std::pair<int, const char*> cases[] = {{1234567, "1 234 567"}, {999, "999"},
                                                 {1000, "1 000"},        {0, "0"},
                                                 {-1500, "-1 500"},      {2147483647, "2 147 483 647"}};
    for (const auto& [price, text] : cases)
        EXPECT_EQ(FormatPriceInGroups(price), text);
    EXPECT_EQ(FormatWithPattern(1234567, "##0"), "1234567");
    EXPECT_EQ(FormatWithPattern(7, "000"), "007");
}

} // namespace
} // namespace game
