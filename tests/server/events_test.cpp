#include "server/server_test.h"

namespace testing_support {
namespace {

constexpr int hopping = 4;
constexpr int freeRide = 12;
constexpr int navigation = 13;
constexpr const char* wins = "-830358007";
constexpr const char* played = "2113525982";

struct Events : ServerTest {
    static Json Start(const Player& player, int type) {
        return player.Post("game/event/start", Object{{"type", type}});
    }

    static bool Stop(const Player& player, const Json& session, const Json& result, const std::string& vin = "") {
        Object parameters{{"data", result.Dump()}};
        if (!vin.empty())
            parameters.emplace_back("vehicle.stats", Json(Object{{"vin", vin}, {"stats", Object{}}}).Dump());
        return player.Does("game/event/stop",
                           Object{{"id", session.At("id")}, {"type", session.At("type")}, {"parameters", parameters}});
    }

    static Json Reward(const Player& player, const Json& session) { return player.Post("game/event/reward", session); }

    static Json Hop(bool win, int bet) {
        return Object{{"opponentName", 0}, {"playerWin", win}, {"rounds", 3}, {"betMoneyAmount", bet}};
    }
};

TEST_F(Events, AHoppingContestPaysItsRewardAndItsStakeOnceToItsOwnPlayer) {
    const std::string vin = ann.Buy(CheapCar()); // leaves 900
    const Json session = Start(ann, hopping);
    Pass(2min);
    EXPECT_TRUE(Reward(ann, session).IsNull()) << "not stopped yet";
    EXPECT_FALSE(Stop(bob, session, Hop(true, 750)));
    EXPECT_TRUE(Stop(ann, session, Hop(true, 750), vin));
    EXPECT_FALSE(Stop(ann, session, Hop(true, 750), vin));
    EXPECT_EQ(ann.Balance("Money"), 900 + 750);

    Json forged = session;
    forged["sign"] = "guess";
    EXPECT_TRUE(Reward(ann, forged).IsNull());
    EXPECT_TRUE(Reward(bob, session).IsNull());
    EXPECT_EQ(Reward(ann, session), Json(Object{{"Money", 500 + 750}, {"Gold", 2}, {"XP", 100}}));
    EXPECT_TRUE(Reward(ann, session).IsNull());
    EXPECT_EQ(List(ann.Balance("Money"), ann.Balance("Gold"), ann.Balance("XP")), List(900 + 750 + 500, 1002, 100));
    EXPECT_EQ(List(ann.Stat(wins), ann.Stat(played)), List(1, 1));

    const Json lost = Start(ann, hopping);
    Pass(30s); // half the full length: half the amounts
    EXPECT_TRUE(Stop(ann, lost, Hop(false, 1000), vin));
    EXPECT_EQ(Reward(ann, lost), Json(Object{{"Money", 50 - 1000}, {"Gold", 0}, {"XP", 10}}));
    EXPECT_EQ(ann.Balance("Money"), 2150 - 1000 + 50);
    EXPECT_EQ(List(ann.Stat(wins), ann.Stat(played)), List(1, 2));
}

TEST_F(Events, AStakeBeyondTheLimitOrTheBalanceIsRefusedAndAnAbortCostsNothing) {
    for (const int bet : {-1, 1501, 1200}) { // bob has 1000
        const Json session = Start(bob, hopping);
        Pass(1min);
        EXPECT_FALSE(Stop(bob, session, Hop(false, bet))) << bet;
        EXPECT_TRUE(Reward(bob, session).IsNull()) << bet;
    }
    const Json aborted = Start(bob, hopping);
    EXPECT_TRUE(bob.Does("game/event/abort", Object{{"id", aborted.At("id")}}));
    EXPECT_FALSE(Stop(bob, aborted, Hop(false, 1000)));
    EXPECT_TRUE(Reward(bob, aborted).IsNull());
    EXPECT_EQ(bob.Balance("Money"), 1000);
}

TEST_F(Events, PointsAndFreeRideEarnWithinTheirBounds) {
    const Json race = Start(ann, navigation);
    Pass(5min);
    EXPECT_TRUE(Stop(ann, race, Object{{"score", 100'000}}));
    EXPECT_EQ(Reward(ann, race).At("Money"), 400);

    const std::string vin = ann.Buy(CheapCar());
    const Json ride = Start(ann, freeRide);
    Pass(1h);
    const Object drove{{"vin", vin}, {"stats", Object{{"1714786590", Object{{"value", 12}}}}}};
    EXPECT_TRUE(ann.Does("game/event/stop",
                         Object{{"id", ride.At("id")},
                                {"type", freeRide},
                                {"parameters", Object{{"data", "{}"}, {"vehicle.stats", Json(drove).Dump()}}}}));
    EXPECT_EQ(ann.Balance("Money"), 1000 + 400 - 100 + 12 * 10);
    EXPECT_TRUE(Reward(ann, ride).IsNull()) << "paid as it stopped";
}

} // namespace
} // namespace testing_support
