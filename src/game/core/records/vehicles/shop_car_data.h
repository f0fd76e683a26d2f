/*
 * Describes a car model in the dealer's catalogue, with the brands, countries and type names that
 * go with it. Describe pairs each field with its stored name. Types are held as free text rather
 * than as an enum, so the test for a convertible searches that text.
 */
#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

enum class VehicleBrands {
    NONE,
    HARRIS,
    RONDEL,
    BURNECK,
    HOBBS,
    CONOR,
    PEYTON,
    OLDERLINE,
    ARTY,
    CARR,
    JETAUTO,
    ACERO,
    WOOLF,
    MURAYAMA,
    TAKEI,
    CLEMENTINO,
    CHOCKER,
    WALTERS,
    WOODWARD,
    SAWADA,
    RUBY_MOTORS,
    GAME,
};

enum class VehicleCountryEnum { NONE, USA, JAPAN, GERMANY, UNITED_KINGDOM, ITALY, INDIA, UKRAINE, CHINA };

/// The names that a model's `type` and `subType` may list.
inline constexpr std::string_view StringValuesVehicleTypes[] = {
    "None",    "",          "Coupe",  "Sedan", "Convertible", "Truck",    "Off-road",  "Mini-Truck", "SUV", "Van",
    "Minivan", "Hatchback", "Muscle", "Wagon", "Sports Car",  "Roadster", "Super Car", "Targa",      "Mini"};

/// One model in the dealer's catalogue.
struct ShopCarData {
    VehicleBrands brand = VehicleBrands::NONE;
    std::string carID;
    std::string name;
    int moneyCost = 0;
    int goldCost = 0;
    int discount = 0; ///< percent
    int unlockLevel = 0;
    int year = 0;
    std::string type; ///< names parted by commas
    std::string subType;
    VehicleCountryEnum country = VehicleCountryEnum::NONE;
    bool IsHidenForBackgroundSpawn = false;

    // The full price: the discount is not taken off, so 1000 at 20 percent still returns 1000.
    int MoneyCost() const { return moneyCost; }
    const std::string& SubType() const { return subType; }
    VehicleCountryEnum Country() const { return country; }
    // The comma keeps the end of the name from joining the start of the type into a false match.
    // The name alone is enough: "Sun Convertible" with type "Coupe" becomes "sun
    // convertible,coupe", which matches. The subType is not searched.
    bool IsConvertible() const { return ToLower(name + "," + type).find("convertible") != std::string::npos; }

    void Describe(Fields& fields) {
        fields("brand", brand);
        fields("carID", carID);
        fields("name", name);
        fields("moneyCost", moneyCost);
        fields("goldCost", goldCost);
        fields("discount", discount);
        fields("unlockLevel", unlockLevel);
        fields("year", year);
        fields("type", type);
        fields("subType", subType);
        fields("country", country);
        fields("IsHidenForBackgroundSpawn", IsHidenForBackgroundSpawn);
    }
};

} // namespace game
