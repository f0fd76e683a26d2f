#include "server/event_runs.h"
#include "server/server_test.h"
#include "server/store/database.h"

namespace testing_support {
namespace {

using namespace event_runs;

constexpr const char* wins = "-830358007";
constexpr const char* played = "2113525982";

struct Events : ServerTest {
    /// Every transfer sums to zero, and the events' account has neither paid nor taken anything.
    void ExpectNothingMade() const {
        server::Database db(settings.dataFolder / "server.db");
        EXPECT_FALSE(db.Has("SELECT 1 FROM ledger GROUP BY transfer, currency HAVING sum(amount) != 0"));
        EXPECT_FALSE(db.Has("SELECT 1 FROM balances WHERE account = 'Game.Events' AND amount != 0"));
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

TEST_F(Events, AHoppingResultMustFitTheSecondsThatItsRoundsTake) {
    // Each round lasts ten seconds, and a contest is decided by two rounds won.
    const struct {
        bool win;
        int rounds, seconds;
        bool believed;
    } cases[] = {
        {true, 2, 20, true},  {false, 2, 16, true}, // within the clocks' allowance
        {true, 2, 0, false},  {true, 3, 20, false}, {false, 2, 14, false},
        {true, 1, 60, false}, {true, 0, 60, false}, // nobody wins, or loses, in fewer than two rounds
    };
    int64_t money = ann.Balance("Money");
    for (const auto& [win, rounds, seconds, believed] : cases) {
        const Json session = Start(ann, hopping);
        Pass(std::chrono::seconds(seconds));
        EXPECT_EQ(Stop(ann, session, Hop(win, 500, rounds)), believed) << rounds << " rounds in " << seconds;
        const Json reward = Reward(ann, session);
        EXPECT_EQ(reward.IsNull(), !believed) << rounds << " rounds in " << seconds;
        if (believed)
            money += reward.At("Money").AsInteger();
        EXPECT_EQ(ann.Balance("Money"), money) << "the stake moves only with a result that is believed";
    }
}

TEST_F(Events, FreeRideIsBelievedOnlyAsFarAsTheTopSpeedTakesTheCarInItsSeconds) {
    const std::string vin = ann.Buy(CheapCar()); // leaves 900
    const struct {
        int seconds, reported, paid; // kilometres at 10 a kilometre
    } rides[] = {
        {0, 25, 0},   // a few seconds of allowance between the clocks is no kilometre at 500 km/h
        {60, 12, 90}, // 65 seconds reach 9 kilometres
        {3600, 12, 120},
    };
    for (const auto& [seconds, reported, paid] : rides) {
        const int64_t before = ann.Balance("Money");
        const Json ride = Start(ann, freeRide);
        Pass(std::chrono::seconds(seconds));
        EXPECT_TRUE(Stop(ann, ride, Object{}, vin, reported));
        EXPECT_EQ(ann.Balance("Money") - before, paid) << seconds << " seconds";
    }
}

TEST_F(Events, AStartEndsThePlayersOpenRunWhichIsThenNeitherStoppedNorPaid) {
    std::vector<Json> races;
    for (int i = 0; i < 32; ++i)
        races.push_back(Start(ann, navigation));
    Pass(41s);
    int stopped = 0;
    for (const Json& race : races)
        stopped += Stop(ann, race, Object{{"score", 400}});
    EXPECT_EQ(stopped, 1) << "one car, one race at a time";
    EXPECT_FALSE(Stop(ann, races.back(), Object{{"score", 400}})) << "stopped already";
    EXPECT_TRUE(Reward(ann, races.front()).IsNull());
    EXPECT_EQ(Reward(ann, races.back()).At("Money"), 400 * 41 / 60);

    // The game's own flow: free ride stops as a dance starts; the dance starts again without stopping the first, and
    // only the second is stopped. Another player's start ends nothing of this one's.
    const Json ride = Start(ann, freeRide);
    Pass(30s);
    EXPECT_TRUE(Stop(ann, ride, Object{}));
    const Json first = Start(ann, classicDance);
    Start(bob, classicDance);
    const Json second = Start(ann, classicDance);
    Pass(45s);
    EXPECT_TRUE(Stop(ann, second, Dance(3000)));
    EXPECT_EQ(Reward(ann, second).At("Money"), 600);
    EXPECT_FALSE(Stop(ann, first, Dance(3000)));
    EXPECT_TRUE(Reward(ann, first).IsNull());
}

/// Clients that hand in what no run could reach, for every kind of run, in sessions started side by side, several
/// players at once: nothing they do makes money, gold or experience.
TEST_F(Events, ForgedResultsOfEveryKindMakeNothingAtOnceAndInParallelSessions) {
    // Free ride comes first, so that the run left open at the end is one whose result is impossible.
    const std::pair<int, Json> forged[] = {
        {freeRide, Object{}}, // with 25 kilometres that it never drove
        {classicDance, Dance(1e9)},
        {showDance, Dance(20'000)},
        {repeater, Object{{"waveNumber", 40}, {"Moves", 800}, {"playTime", 1}, {"score", 32'000}}},
        {hopping, Hop(true, 500, 2)},
        {checkpointRace, Race(true, 0.001)},
        {navigation, Object{{"score", 1'000'000'000}}},
        {pizzaDelivery, Object{{"score", 1000}}}, // the game never ends a delivery with a result
    };
    std::vector<Player> players;
    for (int i = 0; i < 4; ++i)
        players.push_back(NewPlayer());
    std::vector<std::string> cars;
    for (const Player& player : players)
        cars.push_back(player.Buy(CheapCar()));
    const auto playAll = [&](const std::function<void(const Player&, const std::string&)>& play) {
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < players.size(); ++i)
            threads.emplace_back([&, i] { play(players[i], cars[i]); });
    };

    std::mutex mutex;
    std::vector<std::pair<const Player*, Json>> sessions; // every session, to ask its reward at the end
    std::atomic<int> believed = 0;
    playAll([&](const Player& player, const std::string& vin) {
        for (const auto& [type, result] : forged) {
            // Three at once of the same kind, each stopped with the forged result as soon as it opened.
            std::vector<Json> opened;
            for (int i = 0; i < 3; ++i)
                opened.push_back(Start(player, type));
            for (const Json& session : opened)
                believed += Stop(player, session, result, vin, 25);
            const std::scoped_lock lock(mutex);
            for (const Json& session : opened)
                sessions.emplace_back(&player, session);
        }
    });
    EXPECT_EQ(believed, static_cast<int>(players.size())) << "only free ride's, which counts none of its kilometres";

    // Long runs side by side, stopped late: only the last started is open, and its result is still impossible.
    playAll([&](const Player& player, const std::string&) {
        for (const auto& [type, result] : forged) {
            Json session = Start(player, type);
            const std::scoped_lock lock(mutex);
            sessions.emplace_back(&player, std::move(session));
        }
    });
    Pass(41s);
    playAll([&](const Player& player, const std::string& vin) {
        for (const auto& [owner, session] : sessions)
            if (owner == &player)
                for (const auto& [type, result] : forged)
                    if (session.At("type") == Json(type))
                        EXPECT_FALSE(Stop(player, session, result, vin, 25)) << result.Dump();
    });
    for (const auto& [player, session] : sessions) {
        const Json reward = Reward(*player, session);
        EXPECT_TRUE(reward.IsNull() || reward == Json(Object{{"Money", 0}, {"Gold", 0}, {"XP", 0}})) << reward.Dump();
    }
    for (const Player& player : players)
        EXPECT_EQ(List(player.Balance("Money"), player.Balance("Gold"), player.Balance("XP")), List(900, 1000, 0));
    ExpectNothingMade();
}

} // namespace
} // namespace testing_support
