/*
 * Gives each server test a world of its own: a temporary folder filled with small content files, a
 * server running on it, and two players who reach that server through its URL. The members build
 * on one another in the order they are declared: Prepare fills the folder and returns the
 * settings, the settings start the server, and the players need its URL. Time comes from one
 * shared counter, which Pass moves forward.
 */
#pragma once

#include "server/player.h"
#include "server/server.h"

#include <atomic>
#include <thread>

namespace testing_support {

using namespace std::chrono_literals;

/// A server with two players, a clock that the test moves, and prices that no designer will change:
/// everybody starts with 1000 money and 1000 gold.
class ServerTest : public testing::Test {
protected:
    // The clock is set for the whole process, so it is taken back here. This body runs before the
    // members are destroyed, so the server still exists at that moment.
    ~ServerTest() override { engine::DateTime::SetClock(nullptr); }

    // Runs as the initialiser of settings, when folder is the only non-static member already
    // constructed. It must not touch server, ann or bob, and folder must stay declared above
    // settings.
    server::Server::Settings Prepare() const {
        engine::DateTime::SetClock([] { return engine::DateTime::FromUnixSeconds(clock); });
        // Tests count on these figures. A crate costs 300 money and 3 gold and a cone 120 money,
        // so buying both takes 420 money and 3 gold from a starting wallet of 1000 each. Change a
        // price here together with the balances that the tests expect.
        const std::pair<const char*, const char*> files[] = {
            {"cars/Cheap.json", R"({"name": "Cheap", "price": {"money": 100}})"},
            {"cars/Fine.json", R"({"price": {"gold": 1005, "goldDiscount": 15, "money": 600},
                "catalogue": {"brand": "HARRIS", "name": "Fine", "year": 1964, "type": "Coupe", "country": "USA"},
                "tuning": {"paintParams": [{"partType": "BODY", "color": "#1440A8"}], "visualDetails": {"grill": 1}},
                "shape": {"wheelbase": 2.8, "halfTrack": 0.8, "nose": {"z": 2.4}, "tail": {"z": -2.7},
                          "cabin": {"roofs": ["Steel", "Landau"]}, "grills": [[], []], "extras": ["Visor", "Cooler"]}})"},
            {"car_parts/stock_build.json", R"({"paintParams": [{"partType": "BODY", "color": "#8E1622"},
                {"partType": "RIMS", "color": "#F2F3F5"}], "power": 1500, "visualDetails": {"roof": 0}})"},
            {"prices/GameOperations.json",
             R"([{"key": "CreateClub", "gold": 400}, {"key": "SellVehicleCoefficient", "gold": 10}])"},
            {"prices/BuildingElementsDB.json",
             R"([{"key": "Garage/crate", "money": 300, "gold": 3}, {"key": "Garage/traffic-cone", "money": 120}])"},
            {"prices/TuningShopProducts.json", R"([{"key": "PAINT", "gold": 30}, {"key": "VISORS", "gold": 10},
                {"key": "RIMS", "gold": 45}, {"key": "PRIVACY", "gold": 0}, {"key": "DECAL_ADDED", "gold": 5},
                {"key": "DECAL_GROUP_ADD", "gold": 20}, {"key": "NEON_CHANGED", "money": 200},
                {"key": "CUSTOM_RIMS_PART_ADDED", "gold": 5}])"},
            {"starting_wallet.json", R"({"money": 1000, "gold": 1000})"},
            {"car_parts/rims.json", R"({"Rim_1": {"style": "Wire"}, "Rim_Custom": {"style": "Bare"}})"},
            {"prices/AccessoriesPriceList.json",
             R"([{"key": "1", "money": 20}, {"key": "9", "money": 450}, {"key": "101", "money": 40}])"},
            {"level_gifts.json", R"([{"Money": 250}, {"Gold": 5}, {"XP": 40}])"},
            {"events/rewards.json", R"({"freeRideMoneyPerKilometre": 10, "events": [
                {"type": "HOPPING", "fullSeconds": 60, "win": {"money": 500, "gold": 2, "xp": 100},
                 "loss": {"money": 100, "xp": 20}},
                {"type": "NAVIGATION_RACE", "fullSeconds": 60, "fullScore": 400, "win": {"money": 400}},
                {"type": "CLASSIC_DANCE", "fullSeconds": 45, "fullScore": 3000, "win": {"money": 600}},
                {"type": "SHOW_DANCE", "fullSeconds": 45, "fullScore": 3000, "win": {"money": 600}},
                {"type": "REPEAT_DANCE", "fullSeconds": 45, "fullScore": 10, "win": {"money": 600}}]})"},
            {"avatars.json", R"([{"id": "first"}, {"id": "second", "colour": "red"}])"},
            {"notifications.json", R"({"400": "%nick follows you"})"},
            {"redeem_codes.json", R"([{"code": "CASH", "type": "Money", "data": "50"},
                {"code": "CAR", "type": "Vehicle", "data": "Fine"},
                {"code": "TOOMUCH", "type": "Gold", "data": "2147483647"},
                {"code": "OLD", "type": "Gold", "data": "5", "expiryAt": "2001-01-01"}])"},
        };
        for (const auto& [name, text] : files)
            engine::WriteTextFile(folder.path / "content" / name, text, engine::FileKind::Replaceable);
        return {.dataFolder = folder.path / "data", .contentFolder = folder.path / "content"};
    }

    static void Pass(std::chrono::seconds time) { clock += time.count(); }
    // The 100 repeats the price in cars/Cheap.json above; change the two together.
    static Json CheapCar() { return Purchase("Cheap", "MONEY", 100); }

    // Each call makes up a new device id, so the player is neither ann nor bob nor one made
    // earlier.
    Player NewPlayer() const { return {server.Url(), engine::NewGuid()}; }

    /// How many of 50 calls made at once say yes.
    static int CountAtOnce(const std::function<bool()>& call) {
        std::atomic<int> count = 0;
        std::vector<std::jthread> threads;
        for (int i = 0; i < 50; ++i)
            threads.emplace_back([&] { count += call(); });
        // Destroying a jthread joins it, so every call has added its 0 or 1 before count is read.
        threads.clear();
        return count;
    }

    // Unix seconds. It is static so that the lambda in Prepare can read it without a capture, and
    // atomic because other threads may read it while a test moves it. It is not set back between
    // tests: time passed in one stays passed for later ones in the same process, so compare
    // differences, not this start value.
    static inline std::atomic<int64_t> clock = 1'800'000'000;
    engine::TemporaryFolder folder;
    server::Server::Settings settings = Prepare();
    server::Server server{settings};
    Player ann{server.Url(), "device-of-ann"};
    Player bob{server.Url(), "device-of-bob"};
};

} // namespace testing_support
