/*
 * These tests cover the rules of the contests that can be checked without a running event: hopping
 * rounds and hop counting, marker rewards, race lookup, progress along a path and the markers that
 * show where to go. They feed plain numbers to the rule classes and compare the results with
 * values worked out by hand.
 */
#include "engine/base/random.h"
#include "game/events/city/city_event_zones.h"
#include "game/events/hopping/hopping_game.h"
#include "game/events/races/checkpoint/racing_instance.h"
#include "game/events/races/navigation/navigation_race.h"
#include "game/events/races/screens/race_dialogs.h"
#include "game/world/props/checkpoint_target_world_ui.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(HoppingGame, TwoRoundsWinAndDrawsCountForNobody) {
    const struct {
        std::vector<std::pair<int, int>> rounds; // player, bot
        bool playerWins;
        bool botWins;
    } cases[] = {
        {{{10, 9}, {9, 10}, {12, 12}}, false, false},
        {{{60, 50}, {60, 60}, {70, 20}}, true, false},
        {{{1, 2}, {3, 3}, {3, 3}, {0, 1}}, false, true},
        {{{88, 87}, {88, 87}}, true, false},
    };
    // In the third row the bot takes rounds one and four, which makes two wins with two draws
    // between them. The draws give nobody a point but still count in the number of rounds shown.
    for (const auto& [rounds, playerWins, botWins] : cases) {
        HoppingGame game;
        for (const auto& [player, bot] : rounds) {
            // The round has to be advanced first, as its number goes into the result that is
            // added.
            game.NextRound();
            game.AddRoundResult({game.Rounds, player, bot});
        }
        EXPECT_EQ(game.IsPlayerWin(), playerWins) << rounds.size();
        EXPECT_EQ(game.IsOpponentWin(), botWins) << rounds.size();
        EXPECT_EQ(GameEventHoppingResult(playerWins, game.Rounds, 750).GetDisplayResults().ValueOr("Rounds", ""),
                  std::to_string(rounds.size()));
    }
}

TEST(HoppingGame, TheRoundClockStopsAtNothing) {
    HoppingGame game;
    game.StartRound(0.2f);
    EXPECT_FALSE(game.IsRoundFinished());
    // Taking 0.3 from 0.2 would leave less than nothing, so the clock stops at 0 and reports the
    // end. From 0.5 the same step leaves 0.2 and the round goes on.
    EXPECT_TRUE(game.CountDown(0.3f));
    EXPECT_EQ(game.TimeToEndRound, 0);
    game.StartRound(0.5f);
    EXPECT_FALSE(game.CountDown(0.3f));
    EXPECT_FLOAT_EQ(game.TimeToEndRound, 0.2f);
}

TEST(HoppingVehicleWatcher, AHopIsBothFrontWheelsLeavingAfterBothHadBeenDown) {
    // A value just short of 1 still gives 52, so the top height is reached only at exactly 1.
    EXPECT_EQ(HoppingVehicleWatcher::Height(0.999f), 52);
    EXPECT_EQ(HoppingVehicleWatcher::Height(1), 53);

    const struct {
        std::vector<std::pair<bool, bool>> grounded; // front left, front right, frame by frame
        int hops;
    } cases[] = {
        {{{true, true}, {false, false}, {false, false}}, 1},
        {{{true, true}, {false, false}, {true, false}, {false, false}}, 1}, // one wheel down does not re-arm
        {{{true, true}, {false, false}, {true, true}, {false, false}}, 2},
        {{{true, false}, {false, true}, {true, true}}, 0},
    };
    for (const auto& [grounded, hops] : cases) {
        // Works without a car, which lets the frames be fed in by hand.
        HoppingVehicleWatcher watcher = HoppingVehicleWatcher::Unattached();
        for (const auto& [left, right] : grounded)
            watcher.CountJump(left, right);
        EXPECT_EQ(watcher.JumpsCountPerRound, hops) << grounded.size();
        EXPECT_EQ(watcher.TotalJumpsCount, hops);
        // Ending the watch clears only the count of the round.
        watcher.StopHoppingWatching();
        EXPECT_EQ(watcher.JumpsCountPerRound, 0);
        EXPECT_EQ(watcher.TotalJumpsCount, hops) << "the whole contest keeps counting";
    }
}

TEST(NavigationRace, AMarkerIsWorthMoreForEveryOneReachedWithHalvesToEven) {
    // Each marker passed adds a quarter of the base. 10 after one is 12.5 and goes down to 12,
    // while 10 after three is 17.5 and goes up to 18: a half goes to the even neighbour.
    const std::tuple<int, int, int> cases[] = {
        {100, 1, 125}, {100, 2, 150}, {100, 3, 175}, {10, 1, 12}, {10, 3, 18}, {0, 4, 0},
    };
    for (const auto& [base, passed, worth] : cases)
        EXPECT_EQ(NavigationRaceGameplay::WorthAfter(base, passed), worth) << base << " after " << passed;
}

TEST(NavigationRaceDB, FindsARaceByItsIdOrPicksAnyOfThem) {
    const NavigationRaceDB none;
    EXPECT_EQ(none.GetRandomRace(), nullptr);
    NavigationRaceDB races;
    races.raceScriptables = {{.id = "harbour-road"}, {.id = "uptown-loop"}};
    ASSERT_NE(races.GetRaceById("uptown-loop"), nullptr);
    EXPECT_EQ(races.GetRaceById("uptown-loop")->id, "uptown-loop");
    EXPECT_EQ(races.GetRaceById("Uptown-loop"), nullptr);

    // The fixed seed makes the draws repeatable, so the test cannot fail by chance; twenty draws
    // have to bring up both races.
    Random::Shared() = Random(7);
    std::set<std::string> picked;
    for (int i = 0; i < 20; ++i)
        picked.insert(races.GetRandomRace()->id);
    EXPECT_EQ(picked, (std::set<std::string>{"harbour-road", "uptown-loop"}));
}

TEST(RacePath, ProgressFollowsTheLineAndNotTheGates) {
    // Two legs of 100 meet at a right angle. The point at x 50 lies 7 beside the first leg, is
    // measured at 50 along it and gives 50 / 200 = 0.25. A distance of 150 is 50 into the second
    // leg, which runs along z.
    const RacePath path{{Vec3(0, 0, 0), Vec3(100, 0, 0), Vec3(100, 0, 100)}};
    EXPECT_FLOAT_EQ(path.Length(), 200);
    EXPECT_FLOAT_EQ(path.ProgressAt(Vec3(100, 0, 100)), 1);
    EXPECT_FLOAT_EQ(path.ProgressAt(Vec3(50, 0, -7)), 0.25f);
    EXPECT_FLOAT_EQ(path.ProgressAt(Vec3(-30, 0, 0)), 0) << "before the start";
    EXPECT_EQ(path.At(150).first, Vec3(100, 0, 50));
    EXPECT_EQ(path.At(150).second, Vec3(0, 0, 1));
}

TEST(CheckpointTracker, PointsFromTheEdgeAtWhatIsOffScreenOrBehind) {
    const Vec2 screen{1000, 500};
    EXPECT_TRUE(CheckpointTrackerWidget::Place({500, 250, 10}, screen).onScreen);
    EXPECT_FALSE(CheckpointTrackerWidget::Place({70, 250, 10}, screen).onScreen) << "exactly at the border";
    EXPECT_TRUE(CheckpointTrackerWidget::Place({71, 250, 10}, screen).onScreen);

    // The arrow sits on a circle around the middle of the screen with 0.8 of half its height as
    // radius: 0.8 * 250 = 200, so x is 700.
    const auto right = CheckpointTrackerWidget::Place({2000, 250, 10}, screen);
    EXPECT_NEAR(right.degrees, 0, 1e-3);
    EXPECT_NEAR(right.position.x, 500 + 0.8f * 250, 1e-3);
    const auto behind = CheckpointTrackerWidget::Place({2000, 250, -10}, screen);
    // Both 180 and -180 point to the left, so only the size of the angle is checked.
    EXPECT_NEAR(std::abs(behind.degrees), 180, 1e-3) << "behind the camera it points the other way";
}

TEST(CheckpointTargetWorldUI, GrowsRisesAndFadesWithDistance) {
    const CheckpointTargetWorldUI sign;
    // Scale and height grow evenly up to a distance of 123 and then stay: at 30 the scale is 0.2 +
    // 0.8 * 30 / 123, about 0.395, and at 200 it is 1. The sign is nearly invisible at half a
    // unit, and the point appears somewhere between 30 and 40.
    const struct {
        float distance;
        float scale;
        float height;
        float alpha;
        bool point;
    } cases[] = {
        {30, 0.2f + 0.8f * 30 / 123, 15 * 30.0f / 123, 1, false},
        {40, 0.2f + 0.8f * 40 / 123, 15 * 40.0f / 123, 1, true},
        {200, 1, 15, 1, true},
        {0.5f, 0.2f + 0.8f * 0.5f / 123, 15 * 0.5f / 123, 0.02f, false},
    };
    for (const auto& [distance, scale, height, alpha, point] : cases) {
        const auto look = sign.LookAt(distance);
        EXPECT_NEAR(look.panelScale, scale, 1e-4) << distance;
        EXPECT_NEAR(look.heightAboveBase, height, 1e-4) << distance;
        EXPECT_NEAR(look.alpha, alpha, 1e-4) << distance;
        EXPECT_EQ(look.pointShown, point) << distance;
    }
}

} // namespace
} // namespace game
