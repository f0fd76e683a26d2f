#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace engine {
class Texture;
}

namespace game {

/// A place to ride in, with what it takes to open it and what riding there pays.
struct LocationData {
    int goldCost = 0;
    int levelForOpen = 0;
    std::string locationName;
    std::string locationID; ///< also names its preview picture
    float locationMultiplerMoney = 1;
    float locationMultiplerExperience = 1;
    int HoppingMinBet = 0;
    int HoppingMaxBet = 0;
    std::string locationAddress; ///< the scene's name

    /// None when the game has no picture of it.
    std::shared_ptr<Texture> GetImagePreview() const;

    void Describe(Fields& fields) {
        fields("goldCost", goldCost);
        fields("levelForOpen", levelForOpen);
        fields("name", locationName);
        fields("id", locationID);
        fields("moneyMultiplier", locationMultiplerMoney);
        fields("experienceMultiplier", locationMultiplerExperience);
        fields("hoppingMinBet", HoppingMinBet);
        fields("hoppingMaxBet", HoppingMaxBet);
        fields("address", locationAddress);
    }
};

/// Every place, from "locations.json".
struct LocationsLib {
    static LocationsLib Load();

    std::vector<LocationData> locationsdata;
};

} // namespace game
