/*
 * Checks how play turns into progress: driving sessions, play time, achievements, level gifts and
 * the reports players send in. A session is opened by Start, which gives an id, and closed by Stop
 * with that id and the figures the client claims; the tests then read the player's statistics to
 * see what was counted. Two tests also open the server's database directly, to set up a balance or
 * to look at stored rows. Reports is a plain alias of the fixture, as those tests need no
 * sessions.
 */
#include "server/server_test.h"
#include "server/store/database.h"

namespace testing_support {
namespace {

constexpr const char* distance = "1714786590";
constexpr const char* wins = "-830358007";

struct Progress : ServerTest {
    // Sessions are started by ann here, so a Stop from bob is an attempt on somebody else's
    // session.
    Json Start() const { return ann.Post("game/event/start", Object{{"type", 12}}).At("id"); }

    static bool Stop(const Player& player, const Json& id, const std::string& vin, int kilometres) {
        const Object change{{"value", kilometres}, {"mod", "inc"}};
        // The same increase is claimed for both statistics, so a test can tell which one the
        // server believes. The report travels as JSON text inside a string, hence the Dump below.
        const Json report = Object{{"vin", vin}, {"stats", Object{{distance, change}, {wins, change}}}};
        return player.Does("game/event/stop",
                           Object{{"id", id},
                                  {"uid", nullptr},
                                  {"type", 12},
                                  {"parameters", Object{{"data", "{}"}, {"vehicle.stats", report.Dump()}}}});
    }
};

TEST_F(Progress, ARideCountsItsDistanceOnceAndNothingElseThatTheCarClaims) {
    const std::string vin = ann.Buy(CheapCar());
    const Json first = Start();
    Pass(10min);
    // Bob's refused attempt must leave the session open, or ann's stop on the next line would
    // fail. Her second stop is refused because the first one closed it.
    EXPECT_FALSE(Stop(bob, first, vin, 7));
    EXPECT_TRUE(Stop(ann, first, vin, 7));
    EXPECT_FALSE(Stop(ann, first, vin, 7));
    EXPECT_EQ(List(ann.Stat(distance), ann.Stat(wins)), List(7, 0));
    const Json sheets = bob.Post("player/stats/vehicles", List(vin, "unknown"));
    // The unknown VIN gives no entry, so two VINs asked for give one sheet.
    EXPECT_EQ(Each(Each(sheets, "stats"), distance), List(7));
    EXPECT_EQ(ann.Post("player/stats", nullptr).At("stats").AsObject().size(), 30u);

    // The stop is accepted although the car is bob's, but nobody's distance grows: ann stays at 7
    // and bob at 0.
    EXPECT_TRUE(Stop(ann, Start(), bob.Buy(CheapCar()), 7));
    EXPECT_EQ(List(ann.Stat(distance), bob.Stat(distance)), List(7, 0));
    const Json second = Start();
    Pass(10min);
    // A claim of 1,000,000 for ten minutes does not fail the stop; it is cut down, and the total
    // stays below 200 with the earlier 7 included.
    EXPECT_TRUE(Stop(ann, second, vin, 1'000'000));
    EXPECT_LT(ann.Stat(distance).AsInteger(), 200);
}

TEST_F(Progress, AbortedAndAbandonedSessionsCannotBeStopped) {
    const Json aborted = Start();
    const Json abandoned = Start();
    EXPECT_FALSE(bob.Does("game/event/abort", Object{{"id", aborted}, {"type", 0}}));
    EXPECT_TRUE(ann.Does("game/event/abort", Object{{"id", aborted}, {"type", 0}}));
    EXPECT_FALSE(Stop(ann, aborted, "", 0));
    EXPECT_FALSE(Stop(ann, nullptr, "", 0));
    // The session is never aborted, only left alone for 48 hours, and that alone makes the stop
    // fail.
    Pass(48h);
    EXPECT_FALSE(Stop(ann, abandoned, "", 0));
    EXPECT_TRUE(ann.Post("game/event/start", Object{{"type", 15}}).IsNull());
}

TEST_F(Progress, PlayTimeIsTheTimeBetweenHeartbeats) {
    for (const std::chrono::seconds gap : {0s, 30s, 30s, 86400s, 30s}) {
        Pass(gap);
        ann.Does("player/heartbeat");
    }
    // The three gaps of 30 seconds make 90, and the day of silence adds nothing. The second figure
    // is 60, as much as the two gaps before that silence.
    EXPECT_EQ(List(ann.Stat("644052387"), ann.Stat("843788797")), List(90, 60));
}

TEST_F(Progress, AnAchievementKeepsItsFirstDate) {
    EXPECT_TRUE(ann.Does("player/achievement/unlock", "Win10Events"));
    const Json saves = ann.Post("player/achievements", "");
    EXPECT_EQ(Each(saves.At("achievements"), "id"), List(-1391461907));
    // Without this hour a date that was overwritten could look the same as the first one. The
    // whole reply is compared with the earlier one below.
    Pass(1h);
    EXPECT_TRUE(ann.Does("player/achievements/unlock", "Win10Events"));
    EXPECT_FALSE(ann.Does("player/achievement/unlock", "WinEverything"));
    EXPECT_EQ(ann.Post("player/achievements", ""), saves);
    EXPECT_EQ(bob.Post("player/achievements", "").At("achievements"), List());
}

using Reports = ServerTest;

TEST_F(Progress, EachLevelReachedGivesOneGiftOnce) {
    // 2,500 experience is level 3.
    server::Database db(settings.dataFolder / "server.db");
    // The two rows of transfer 't' cancel out, -2500 and 2500, so the ledger check at the end
    // still holds. The balance is a separate table and has to be set to match.
    db.Run("INSERT INTO ledger VALUES ('t', 'Game.Test', 'XP', -2500, 0), ('t', ?1, 'XP', 2500, 0)", ann.id);
    db.Run("INSERT INTO balances VALUES (?, 'XP', 2500)", ann.id);
    const int money = ann.Balance("Money");
    const int gold = ann.Balance("Gold");

    const auto gives = [](const Player& player, int level) {
        return !player.Post("reward/level/gift", level).IsNull();
    };
    // Below any level, the level everyone starts at, and one that ann has not reached yet.
    for (const int level : {-1, 1, 4})
        EXPECT_FALSE(gives(ann, level)) << level;
    // The level is sent as text instead of a number. Send is used because Post would report the
    // status 400 as a failure.
    EXPECT_EQ(ann.Send("POST", "reward/level/gift", R"("2")").status, 400);
    EXPECT_FALSE(gives(bob, 2)) << "bob is still at level 1";

    // Simultaneous requests for one gift must yield it a single time.
    EXPECT_EQ(CountAtOnce([&] { return gives(ann, 2); }), 1);
    const Json gift = ann.Post("reward/level/gift", 3);
    EXPECT_EQ(gift.At("level"), Json(3));
    EXPECT_FALSE(gives(ann, 3));

    // A gift is 250 Money, 5 Gold or 40 XP, so each division turns a gain into a number of gifts.
    // Money up by 250 and XP up by 40, for example, give 1 + 0 + 1 = 2.
    const int given =
        (ann.Balance("Money") - money) / 250 + (ann.Balance("Gold") - gold) / 5 + (ann.Balance("XP") - 2500) / 40;
    EXPECT_EQ(given, 2) << "two gifts, each one of the three";
    // Within each transfer the amounts of a currency must add up to zero, gifts included.
    EXPECT_FALSE(db.Has("SELECT 1 FROM ledger GROUP BY transfer, currency HAVING sum(amount) != 0"));
}

TEST_F(Reports, AreKeptUnlessMalformed) {
    EXPECT_TRUE(ann.Does("feedback/report", R"({"ratings":{"graphics":5,"features":-1},"ideas":"More chrome"})"_json));
    EXPECT_FALSE(ann.Does("feedback/report", R"({"ratings":{"graphics":6}})"_json));
    EXPECT_TRUE(ann.Post("benchmark/report", R"({"metrics":{"AvgFps":59.5}})"_json).IsText());
    EXPECT_TRUE(ann.Post("benchmark/report", 3).IsNull());
    // Just the two accepted reports are stored, in the order they were sent.
    EXPECT_THAT(server::Database(settings.dataFolder / "server.db").All<std::string>("SELECT report FROM reports"),
                testing::ElementsAre(testing::HasSubstr("More chrome"), testing::HasSubstr("59.5")));
}

TEST_F(Reports, AreTakenUpToTheDailyLimitOfEachPlayer) {
    // The limit is set before the second server is built from these settings, and both players are
    // then pointed at that server.
    settings.limits.reportsPerDay = 2;
    const server::Server strict(settings);
    ann.url = bob.url = strict.Url();
    EXPECT_TRUE(ann.Does("feedback/report", Object()));
    EXPECT_TRUE(ann.Post("benchmark/report", Object()).IsText());
    // Both kinds of report draw on one allowance: one of each uses up the 2, and a third of either
    // kind is refused. Bob's is counted separately.
    EXPECT_FALSE(ann.Does("feedback/report", Object()));
    EXPECT_TRUE(ann.Post("benchmark/report", Object()).IsNull());
    EXPECT_TRUE(bob.Does("feedback/report", Object()));
    Pass(std::chrono::hours(24));
    EXPECT_TRUE(ann.Does("feedback/report", Object()));
}

} // namespace
} // namespace testing_support
