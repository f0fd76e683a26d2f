/*
 * Checks the computer opponents: the shipped list, the life of a bot's car, and its lights under
 * each sky. The fixture builds bots from presets and counts their spawn and destroy callbacks.
 * Spawning is a task, so tests wait for it before they look at the vehicle.
 */
#include "game/core/registry/db.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/lights/vehicle_lights.h"
#include "game/world/bots/bot.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

#include <set>

namespace game {
namespace {

class Bots : public testing_support::SceneTest {
protected:
    std::shared_ptr<Bot> Make(std::shared_ptr<const BotScriptable> preset) {
        // The callbacks count into the fixture through its pointer, so a bot must not be used
        // after its test is over.
        return std::make_shared<Bot>(
            std::move(preset), factory, [this](Bot&) { ++spawned; }, [this](Bot&) { ++destroyed; });
    }

    testing_support::TestGround ground;
    const BotsLib& lib = DB::Get<BotsLib>();
    std::shared_ptr<BotFactory> factory = std::make_shared<BotFactory>(ground.factory);
    int spawned = 0;
    int destroyed = 0;
};

TEST_F(Bots, ThreeOpponentsBringCarsOfTheirOwn) {
    ASSERT_EQ(lib.List().size(), 3u);
    std::set<std::string> cars;
    for (const auto& bot : lib.List()) {
        // A set drops duplicates, so three entries at the end mean three different cars.
        cars.insert(bot->carData.carData->carID);
        EXPECT_TRUE(bot->GetBotAvatar()) << bot->Name();
    }
    EXPECT_EQ(cars.size(), 3u);
    EXPECT_EQ(lib.List()[1]->data.betMin, 1000);
    EXPECT_EQ(lib.List()[1]->data.betMax, 3500);
}

TEST_F(Bots, ABotsCarStandsOnItsMarkUntilTheContestEnds) {
    const auto bot = Make(lib.List().front());
    // With no car spawned yet there is nothing to destroy and nothing to report.
    bot->DestroyVehicle(true);
    EXPECT_EQ(destroyed, 0);

    const Vec3 mark(10, 0.2f, 20);
    EXPECT_EQ(Await(bot->SpawnVehicle(mark, FromEuler({0, 90, 0}))), bot);
    EXPECT_EQ(spawned, 1);
    ASSERT_TRUE(bot->IsVehicleSpawned && bot->Vehicle && bot->VehicleController);
    EXPECT_LT(glm::distance(bot->Vehicle->GetNode().Position(), mark), 0.05f);
    EXPECT_EQ(bot->Profile.nick, "Rosa Benitez");

    const Ref<CarSettings> first = bot->Vehicle;
    bot->DestroyVehicleSilent();
    // The silent call has already given the car up, so this one reports nothing.
    bot->DestroyVehicle(true);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(destroyed, 0);

    Await(bot->SpawnVehicle(mark, {}));
    bot->DestroyVehicle(true);
    // Destroying twice reports once.
    bot->DestroyVehicle(true);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Bots, TurnOnTheirLightsOnlyInTheDark) {
    for (const auto [sky, lit] : {std::pair(SkyType::BLUE_SKY, false),
                                  {SkyType::SUNNY, false},
                                  {SkyType::ORANGE_SKY, false},
                                  {SkyType::PURPLE_SKY, false},
                                  {SkyType::NIGHT, true},
                                  {SkyType::RAINY, true},
                                  {SkyType::DARK_NIGHT, true}}) {
        // A new bot for each sky starts with its lights untouched by the round before.
        const auto bot = Make(lib.List().back());
        Await(bot->SpawnVehicle({0, 0.2f, 0}, {}));
        BotHeadLightTurOnTrigger(*bot, sky);
        EXPECT_EQ(bot->Vehicle->light->isActiveTailLights, lit) << static_cast<int>(sky);
        bot->DestroyVehicleSilent();
        // Lets the removal take effect before the next car is put on the same spot.
        RunFrames();
    }
}

} // namespace
} // namespace game
