/*
 * Feeds hits, misses and shown targets straight into the rules of three games, without a scene,
 * and checks the scores and results they hand in. In both dance games hits gather in a chain, and
 * the multiplier is applied to the whole chain when a miss or a wrong press banks it. Accuracy and
 * the share of hits are separate figures, updated at different moments, so the order of calls
 * matters in these tests. The repeater game instead judges moves against the list of the current
 * wave and scores the wave number times the right moves.
 */
#include "engine/base/json/record.h"
#include "game/events/dance/classic_dance_game.h"
#include "game/events/repeater/repeater_game.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(ShowDanceScore, ChainsRaiseTheFactorToSixAndAMissBanksThem) {
    ShowDanceGame game;
    for (int i = 0; i < 12; ++i) {
        game.OnAddTargetToHit();
        game.AddHit(100);
    }
    EXPECT_EQ(game.CurrentMultiplyFactor, 2);
    game.OnMiss();
    // Each hit is worth 5 points, and the factor reached at the end counts for the whole chain: 12
    // * 5 = 60, times 2, is 120. The miss then starts the next chain at factor 1.
    EXPECT_EQ(game.Score, 12 * 5 * 2);
    EXPECT_EQ(game.CurrentMultiplyFactor, 1);

    for (int i = 0; i < 70; ++i)
        game.AddHit(100);
    EXPECT_EQ(game.CurrentMultiplyFactor, 6) << "the factor rises while it is at most 5, so it stops at 6";
    // Finishing banks the open chain as a miss does: 70 * 5 * 6 = 2100 on top of the 120.
    game.FinishGame();
    EXPECT_EQ(game.Score, 120 + 70 * 5 * 6);
    EXPECT_FALSE(game.IsGameStarting);
}

TEST(ShowDanceScore, LiveFiguresLagButTheFinishCountsEveryHit) {
    ShowDanceGame game;
    for (int i = 0; i < 3; ++i)
        game.OnAddTargetToHit();
    game.AddHit(80);
    // The sum of the hits is divided by the targets shown, not by the hits: 80 / 3 = 26.67 gives
    // 26, and (80 + 60) / 3 = 46.67 gives 46. The fraction is dropped.
    EXPECT_EQ(game.CurrentAccuracyPercent, 26);
    game.AddHit(60);
    EXPECT_EQ(game.CurrentAccuracyPercent, 46);
    EXPECT_EQ(game.HitPercentage, 0) << "the share of hits moves only when a target is shown";
    // The fourth target brings the share up to date: 2 hits of 4 shown is 50.
    game.OnAddTargetToHit();
    EXPECT_EQ(game.HitPercentage, 50);
    game.AddHit(100);
    game.AddHit(100);

    // A flawless end must reach 100%, and the figures handed in hold the hits after the last target.
    game.FinishGame();
    // All 4 targets are hit, and the accuracy is (80 + 60 + 100 + 100) / 4 = 85. The score is 4 *
    // 5 at factor 1.
    EXPECT_EQ(game.HitPercentage, 100);
    EXPECT_EQ(game.CurrentAccuracyPercent, 85);
    const GameEventDanceResult result = game.Result();
    EXPECT_EQ(result.hit, 100);
    EXPECT_EQ(result.accuracy, 85);
    EXPECT_EQ(result.score, 20);
}

TEST(ShowDanceScore, HitShareRoundsHalvesToEvenAndResultsShowWholeNumbers) {
    // 5 of 8 is 62.5 and goes down to 62, while 3 of 8 is 37.5 and goes up to 38. With no target
    // shown the share is 0 rather than a division by zero.
    const std::tuple<int, int, int> shares[] = {{5, 8, 62}, {3, 8, 38}, {0, 0, 0}, {1, 3, 33}};
    for (const auto& [hits, shown, percent] : shares) {
        ShowDanceGame game;
        game.hitsCount = hits;
        game.spawnedItemsToHitCount = shown;
        game.CalculateHitPercentageAverage();
        EXPECT_EQ(game.HitPercentage, percent) << hits << " of " << shown;
    }
    const auto rows = GetDisplayResults({.accuracy = 45.6f, .hit = 66.7f, .score = 730});
    EXPECT_EQ(std::vector(rows.begin(), rows.end()), (std::vector<std::pair<std::string, std::string>>{
                                                         {"Score", "730"}, {"Hits", "67%"}, {"Accuracy", "46%"}}));
    // The JSON holds the score twice, under keys that differ only in case: the exact value, and a
    // whole number with the fraction dropped, 730.9 to 730.
    EXPECT_EQ(engine::ToJsonText(GameEventDanceResult{.accuracy = 50, .hit = 25, .score = 730.9f}),
              R"({"accuracy":50.0,"hit":25.0,"score":730.9,"Score":730})");
}

TEST(ClassicDanceScore, WrongPressesBankAtTheMultiplierAndCountZero) {
    ClassicDanceGame game{ClassicDanceConfig{}};
    for (int i = 0; i < 10; ++i)
        game.Hit(90);
    EXPECT_EQ(game.multiplerLevel, 2);
    EXPECT_EQ(game.chainHitsCount, 0);
    EXPECT_EQ(game.temporaryScore, 50);
    // A press worth 0 banks 50 * 2 = 100, resets the multiplier and still enters the accuracy
    // list, so 900 is divided by 11 presses.
    game.Hit(0);
    EXPECT_EQ(game.score, 100);
    EXPECT_EQ(game.multiplerLevel, 1);
    EXPECT_EQ(game.hitsAccuracy.back(), 0);
    EXPECT_FLOAT_EQ(game.accuracy, 900.0f / 11);

    // An item that runs off its lane banks too, but is no press, so the accuracy stays.
    game.Hit(70);
    // Banks the single hit, 5 * 1, for 105 in total. The accuracy list keeps its 12 entries: (900
    // + 0 + 70) / 12.
    game.Miss();
    EXPECT_EQ(game.score, 105);
    EXPECT_FLOAT_EQ(game.accuracy, 970.0f / 12);
}

TEST(ClassicDanceScore, TheMultiplierStopsOneAboveItsHighestLevel) {
    ClassicDanceGame game{ClassicDanceConfig{}};
    // Starts at the last level from which a rise is still allowed: ten hits lift it to 51, and ten
    // more leave it there.
    game.multiplerLevel = 50;
    for (int i = 0; i < 10; ++i)
        game.Hit(100);
    EXPECT_EQ(game.multiplerLevel, 51);
    for (int i = 0; i < 10; ++i)
        game.Hit(100);
    EXPECT_EQ(game.multiplerLevel, 51);
}

TEST(ClassicDanceScore, ADanceWithoutPressesHandsInNothing) {
    ClassicDanceGame game{ClassicDanceConfig{}};
    const GameEventDanceResult nothing = game.Finish();
    EXPECT_EQ(nothing.accuracy, 0);
    EXPECT_EQ(nothing.hit, 0);
    EXPECT_EQ(nothing.score, 0);

    game.OnSpawned();
    game.OnSpawned();
    game.Hit(100);
    EXPECT_EQ(game.Finish().hit, 50) << "the share is worked out again at the end, from the final counts";
}

TEST(RepeaterRules, WaveNAsksNMovesAndTheScoreIsWaveTimesMoves) {
    Random random(7);
    RepeaterGame game;
    game.StartNewWave(random);
    ASSERT_EQ(game.botsMoves.size(), 1u);
    EXPECT_EQ(game.Judge(game.botsMoves[0]), RepeaterGame::Verdict::WaveComplete);
    game.StartNewWave(random);
    ASSERT_EQ(game.botsMoves.size(), 2u);
    const DanceMoves right = game.botsMoves[0];
    // Picks a move that differs from the right one whatever the random wave holds.
    const DanceMoves wrong = right == DanceMoves::HOP_FRONT ? DanceMoves::HOP_BACK : DanceMoves::HOP_FRONT;
    EXPECT_EQ(game.Judge(wrong), RepeaterGame::Verdict::Wrong);
    EXPECT_EQ(game.Judge(right), RepeaterGame::Verdict::Ignored) << "nothing is judged after a wrong move";
    EXPECT_TRUE(game.StopGame());
    EXPECT_FALSE(game.StopGame()) << "a timeout and a wrong move end the game once";

    const GameEventRepeaterResult result = game.Result(12.4f);
    // Moves counts the right moves over all waves, here the one from wave 1, so the score is 2 *
    // 1. A wrong first move gives 1 * 0 = 0 below.
    EXPECT_EQ(engine::ToJsonText(result), R"({"waveNumber":2,"Moves":1,"playTime":12.4,"score":2})");

    RepeaterGame first;
    first.StartNewWave(random);
    first.Judge(first.botsMoves[0] == DanceMoves::HOP_LEFT ? DanceMoves::HOP_RIGHT : DanceMoves::HOP_LEFT);
    EXPECT_EQ(first.Result(1).Score, 0);
}

TEST(RepeaterRules, TheBotAsksOnlyTheFourHops) {
    Random random(3);
    RepeaterGame game;
    std::set<DanceMoves> asked;
    for (int wave = 0; wave < 30; ++wave) {
        game.StartNewWave(random);
        asked.insert(game.botsMoves.begin(), game.botsMoves.end());
    }
    // Comparing whole sets fails both when a hop is never asked and when some other move turns up.
    EXPECT_EQ(asked,
              (std::set{DanceMoves::HOP_FRONT, DanceMoves::HOP_BACK, DanceMoves::HOP_RIGHT, DanceMoves::HOP_LEFT}));
}

} // namespace
} // namespace game
