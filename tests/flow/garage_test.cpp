#include "engine/scene/scene_tree.h"
#include "flow/flow_test.h"
#include "game/core/states/game_state_freeride.h"
#include "game/events/stats/stats_service.h"
#include "game/garage/my_garage_context.h"
#include "game/market/dealer/autodealer_context.h"
#include "game/world/freeride/gameplay_context.h"

namespace game {
namespace {

class Garage : public FlowTest {
protected:
    static MyCurrentGarageVehicleHolder& Holder() { return *Context().garageVehicleHolder; }
    static size_t CarsStanding() { return SceneTree::Get().FindAll<CarSettings>().size(); }
};

TEST_F(Garage, TheDealerSellsTheLatestChoiceAndOnlyOnce) {
    using enum AutodealerContext::Purchase;
    constexpr auto money = CurrencyType::MONEY_CURRENCY_ITEM_ID;
    Play({"include sign-in"});
    const auto dealer = std::make_shared<AutodealerContext>(Context());
    dealer->GetFilteredShopCars({}, "All", "");

    const Task<bool> first = dealer->TrySpawnCar(0);
    dealer->TrySpawnCar(1);
    EXPECT_EQ(Await(dealer->BuyVehicle(money)), Ignored);
    Await(first);
    EXPECT_EQ(dealer->offer->vehicle.data->carID, "Regent");
    EXPECT_EQ(dealer->offer->price->money, 18'000);
    EXPECT_EQ(CarsStanding(), 1u);

    const auto purchase = dealer->BuyVehicle(money);
    EXPECT_EQ(Await(dealer->BuyVehicle(money)), Ignored);
    EXPECT_EQ(Await(purchase), Completed);
    EXPECT_EQ(Requests("vehicles/buy").size(), 1u);
}

TEST_F(Garage, AChoiceThatIsGoneGivesTheNewestCarAndTwoSpawnsLeaveOne) {
    Play({"include sign-in", "include first-car"});
    MyCurrentGarageVehicleHolder::SelectVehicle("Regent_sold-long-ago");
    Holder().SpawnSelectedVehicle();
    Await(Holder().SpawnSelectedVehicle());
    player.RunFrames();
    EXPECT_EQ(Holder().data->carID, "Bellwether");
    EXPECT_EQ(CarsStanding(), 1u);
}

TEST_F(Garage, ACarThatFailsToLoadIsNeitherSoldNorTakenToTheCity) {
    Play({"include sign-in", "include first-car"});
    Spoil([](const std::string& request) {
        return request.find("\"Bellwether_") != request.npos ? std::optional(Server::Reply(200, "null")) : std::nullopt;
    });
    Play({"click \"My cars\"", "click Bellwether", "wait 1"});
    EXPECT_LOGGED_ERROR("Error spawning vehicle in garage");
    EXPECT_FALSE(Holder().data);
    Play({"expect-failure \"no such control\" click #Sell"});

    Spoil({});
    Context().ChangeState<GameStateFreeride>();
    Play({"expect \"Your car could not be taken to the city.\"", "expect-state Garage"});
    EXPECT_FALSE(Context().TryGet<GameplayContext>());
    ForgiveErrors();
}

TEST_F(Garage, TheLastStudioAskedForIsTheOneThatStands) {
    Play({"include sign-in"});
    GarageStudiosController& studios = *Context().Provide<MyGarageContext>()->myGarageStudios;
    studios.EnableEnvironmentAsync(SceneEnvironment::BLUE_TUNING);
    Await(studios.EnableEnvironmentAsync(SceneEnvironment::FOREST));
    player.RunFrames(2);
    ASSERT_EQ(studios.GetNode().ChildCount(), 1);
    EXPECT_EQ(studios.GetNode().Child(0).name, "Garage");
}

TEST_F(Garage, TwentyTripsToTheCityCountTheDistanceAndLeaveNothingBehind) {
    const auto trip = [&](std::initializer_list<std::string_view> driving) {
        Play({"include city"});
        const std::weak_ptr<GameplayContext> visit = Context().TryGet<GameplayContext>();
        EXPECT_FALSE(visit.expired());
        Play(driving);
        Play({"key Escape", "click Garage", "click Yes", "expect-state Garage", "wait 3"});
        EXPECT_TRUE(visit.expired());
        return FromJson<int>(player.TakeFrameReport().At("objects"));
    };
    Play({"include sign-in", "include first-car"});
    const int objects = trip({"key W down", "wait 30", "key W up"});
    int last = objects;
    for (int i = 1; i < 20; ++i)
        last = trip({"wait 1"});
    EXPECT_EQ(last, objects);
    ASSERT_EQ(Requests("game/event/stop").size(), 20u);
    EXPECT_THAT(Requests("game/event/stop")[0], testing::HasSubstr("vehicle.stats"));
    const auto stats = Await(Services::Get<StatsService>()->GetPlayerStats());
    ASSERT_TRUE(stats);
    EXPECT_GE(stats->GetOrZero(Stats::ID::VehicleDrivenDistance), 1);
}

} // namespace
} // namespace game
