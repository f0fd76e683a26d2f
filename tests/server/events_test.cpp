#include "server/server_test.h"

namespace testing_support {
namespace {

constexpr int hopping = 4;
constexpr int freeRide = 12;
constexpr int navigation = 13;
constexpr int classicDance = 1;
constexpr int showDance = 2;
constexpr int repeater = 3;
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

TEST_F(Events, ADanceIsBelievedOnlyAsFarAsItsLengthAllows) {
    const auto dance = [](double score, double hit = 80, double accuracy = 70) {
        return Json(Object{{"accuracy", accuracy}, {"hit", hit}, {"score", score}});
    };
    const struct {
        int type;
        Json result;
        bool believed;
    } cases[] = {
        {classicDance, dance(3000), true},       {showDance, dance(1500), true},
        {classicDance, dance(1'000'000), false}, // more than a target every beat at the top multiplier
        {showDance, dance(20'000), false},       // the show dance's multiplier stops at 6
        {showDance, dance(100, 140), false},     {classicDance, dance(-5), false},
    };
    std::vector<int> paid;
    for (const auto& [type, result, believed] : cases) {
        const Json session = Start(ann, type);
        Pass(1min);
        EXPECT_EQ(Stop(ann, session, result), believed) << result.Dump();
        const Json reward = Reward(ann, session);
        EXPECT_EQ(reward.IsNull(), !believed) << result.Dump();
        if (believed)
            paid.push_back(static_cast<int>(reward.At("Money").AsInteger()));
    }
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_GT(paid[0], paid[1]) << "the full score earns the most";
}

TEST_F(Events, ARepeaterResultMustAddUpToItsWaves) {
    const auto game = [](int wave, int moves, int score, double playTime = 10) {
        return Json(Object{{"waveNumber", wave}, {"Moves", moves}, {"playTime", playTime}, {"score", score}});
    };
    const struct {
        Json result;
        int seconds;
        bool believed;
    } cases[] = {
        {game(2, 1, 2), 20, true},          {game(4, 7, 28), 40, true},
        {game(4, 7, 99), 40, false},        // the score is the wave times the moves
        {game(4, 3, 12), 40, false},        // three waves repeated whole are six moves at least
        {game(4, 10, 40), 40, false},       // ten would have finished the fourth
        {game(40, 800, 32'000), 60, false}, // no time for the countdowns and the showing
        {game(2, 1, 2, 500), 20, false},    // played longer than the session lasted
    };
    for (const auto& [result, seconds, believed] : cases) {
        const Json session = Start(bob, repeater);
        Pass(std::chrono::seconds(seconds));
        EXPECT_EQ(Stop(bob, session, result), believed) << result.Dump();
        EXPECT_EQ(Reward(bob, session).IsNull(), !believed) << result.Dump();
    }
}

TEST_F(Events, EveryFinishedDanceCountsAsWonInItsCarAndARefusedOneCountsNothing) {
    const std::string vin = ann.Buy(CheapCar());
    const Json dance = Object{{"accuracy", 10}, {"hit", 5}, {"score", 20}}; // a poor dance is still danced out
    const Json repeated = Object{{"waveNumber", 2}, {"Moves", 1}, {"playTime", 10}, {"score", 2}};
    const Json forged = Object{{"accuracy", 10}, {"hit", 5}, {"score", 1'000'000}};
    const struct {
        int type;
        Json result;
        int wins, played;
    } runs[] = {
        {classicDance, dance, 1, 1}, {showDance, dance, 2, 2}, {repeater, repeated, 3, 3}, {showDance, forged, 3, 3}};
    for (const auto& [type, result, winsAfter, playedAfter] : runs) {
        const Json session = Start(ann, type);
        Pass(1min);
        Stop(ann, session, result, vin);
        EXPECT_EQ(List(ann.Stat(wins), ann.Stat(played)), List(winsAfter, playedAfter)) << type;
    }
}

} // namespace
} // namespace testing_support
