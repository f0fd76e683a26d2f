/*
 * Checks the parts from which an event is built: trackers that sample a value and test it, groups
 * that combine them, and the builder that joins a timer, a time limit and rounds into a game. A
 * tracker changes its value only when it is tracked or reset, so the tests alter the source first
 * and then call Track. A group tracks its members and reports when all succeed. The game tests run
 * scene time and count timeouts, and the pizza delivery test puts goals and time limit together
 * and reads the outcome from the log.
 */
#include "game/events/builder/core_game_event.h"
#include "game/events/pizza/pizza_delivery.h"
#include "support/scene_test.h"

namespace game {
namespace {

using testing_support::SceneTest;

TEST(ParamTrackers, SampleTestAndReset) {
    int delivered = 0;
    ParamTracker<int> deliveries(0);
    // The source is captured by reference, so later changes to it are seen by the next Track.
    // Success needs the exact target: 3 fails against 5, and 5 passes.
    deliveries.SetTrackFunc([&] { return delivered; }).SetTargetValue(5).SuccessThen([](int value, int target) {
        return value == target;
    });
    ParamTracker<bool> anything(false);
    anything.SetTrackFunc([] { return true; });

    delivered = 3;
    deliveries.Track();
    anything.Track();
    EXPECT_EQ(deliveries.Get(), 3);
    EXPECT_FALSE(deliveries.IsSuccess());
    EXPECT_TRUE(anything.IsSuccess()) << "without a test every value succeeds";
    delivered = 5;
    deliveries.Track();
    EXPECT_TRUE(deliveries.IsSuccess());
    deliveries.Reset();
    EXPECT_EQ(deliveries.Get(), 0);

    EXPECT_THROW(ParamTracker<int>(1).Track(), Error) << "nothing to sample";
}

TEST(ParamTrackers, AGroupPollsEveryTrackerAndReportsWhenAllSucceed) {
    ParameterGroupTracker group;
    EXPECT_THROW(group.Track(false), Error) << "tracked before any parameter";

    int polls = 0;
    int wins = 0;
    const auto failing = std::make_shared<ParamTracker<bool>>(false);
    // The comma expression counts the poll and still returns false, so this tracker fails for as
    // long as it has its test.
    failing->SetTrackFunc([&] { return ++polls, false; }).SuccessThen([](bool value, bool) { return value; });
    const auto counter = std::make_shared<ParamTracker<int>>(0);
    counter->SetTrackFunc([&] { return ++polls; });
    group.TrackParameter(failing).TrackParameter(counter).OnAllParametersSuccessed([&] { ++wins; });
    ASSERT_EQ(group.Trackers().size(), 2u);
    EXPECT_EQ(group.Trackers()[0], failing) << "in call order";

    group.Track(false);
    EXPECT_EQ(polls, 2) << "the second is polled after the first has failed";
    EXPECT_EQ(wins, 0);
    // An empty test makes the tracker succeed whatever its value, so the group now passes although
    // the stored value is still false.
    failing->SuccessThen({});
    EXPECT_TRUE(group.CheckSuccess());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(polls, 2) << "a check samples nothing";
    // With true the group samples its trackers but skips the check, so the win callback is not
    // called again.
    group.Track(true);
    EXPECT_EQ(wins, 1) << "tracking only";
    group.ResetAll();
    EXPECT_EQ(counter->Get(), 0);
}

TEST(ParamTrackers, TheHighestFloatWinsAndTheEarliestOfEqualOnes) {
    std::vector<std::shared_ptr<IParamTracker>> trackers{nullptr};
    for (const float value : {3.0f, 7.0f, 7.0f}) {
        const auto tracker = std::make_shared<ParamTracker<float>>(value);
        trackers.push_back(tracker);
    }
    // The null entry at index 0 is skipped, which puts the values 3, 7, 7 at indexes 1 to 3. Index
    // 2 is the earlier 7.
    EXPECT_EQ(CompareConditionMaxFloat().GetWinner(trackers), trackers[2]);
    EXPECT_EQ(CompareConditionMaxFloat().GetWinner({nullptr}), nullptr);
    // A tracker of another type than float is refused with an error, not passed over as a null is.
    EXPECT_THROW(CompareConditionMaxFloat().GetWinner({std::make_shared<ParamTracker<int>>(1)}), Error);
}

class BuiltGame : public SceneTest {
protected:
    // Each game built here adds to the same timeouts counter, so the expected counts in a test run
    // on from one game to the next.
    std::shared_ptr<CoreGameEvent> Build(int seconds) {
        return GameCoreBuilder("Pizza Delivery")
            .SetTimer(std::make_shared<TimeoutTimer>())
            .SetPlayTime(seconds)
            .OnTimeout([this] { ++timeouts; })
            .SetWinRoundSizeOne()
            .Build();
    }

    int timeouts = 0;
};

TEST_F(BuiltGame, TimesOutOnceWhileRunningAndNeverOnceStopped) {
    const std::shared_ptr<CoreGameEvent> game = Build(2);
    EXPECT_EQ(game->TargetRounds, 1);
    EXPECT_EQ(game->Name, "Pizza Delivery");
    game->StartGame();
    RunSeconds(1.9);
    EXPECT_EQ(timeouts, 0);
    RunSeconds(0.3);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(game->IsGameStarted) << "stopping is left to the owner";
    EXPECT_TRUE(game->IsTimeout());
    RunSeconds(3);
    EXPECT_EQ(timeouts, 1);

    const std::shared_ptr<CoreGameEvent> stopped = Build(1);
    stopped->StartGame();
    RunSeconds(0.5);
    stopped->StopGame();
    RunSeconds(2);
    // Still the one timeout of the first game: the second was stopped at 0.5 s of its 1 s.
    EXPECT_EQ(timeouts, 1);

    const std::shared_ptr<CoreGameEvent> at = Build(0);
    at->StartGame();
    RunFrames(2);
    EXPECT_EQ(timeouts, 2) << "no time at all ends at the first frame";
}

TEST_F(BuiltGame, RoundSizesAndRounds) {
    GameCoreBuilder builder("Rounds");
    // A negative size is clamped to 0. The next call on the same builder replaces it with 2.
    EXPECT_EQ(builder.SetWinRoundSize(-3).roundCount, 0);
    const std::shared_ptr<CoreGameEvent> game = builder.SetWinRoundSize(2).Build();
    // Without SetPlayTime the limit stays -1, which means none; a limit of 0 would end the game at
    // once.
    EXPECT_EQ(game->TimeToPlay, -1);
    game->StartGame();
    RunSeconds(1);
    EXPECT_EQ(timeouts, 0) << "no limit";
    game->CreateFirstRound();
    EXPECT_TRUE(game->NextRound());
    game->SetFirstRound();
    EXPECT_EQ(game->roundIndex, 0);
}

TEST_F(BuiltGame, TheTrialOfThePizzaDeliveryIsWonByItsDeliveriesOrTimesOut) {
    const testing_support::LogWatch& log = testing_support::LogWatch::Current();
    auto& won = Node::Create("Won").AddComponent<TestCoreGameBuilders>();
    won.BuildGame();
    won.StartGame();
    RunSeconds(4);
    // The goal is met at about 4 s, well before the limit of about 10 s. A couple of frames are
    // enough for the game to notice it, log the win and stop itself.
    won.testDeliveredPizzas = 5;
    RunFrames(2);
    EXPECT_EQ(log.Count("On Win Game Core"), 1);
    EXPECT_FALSE(won.core->IsGameStarted);
    RunSeconds(10);
    EXPECT_EQ(log.Count("On Timeout"), 0) << "a game that has been won does not time out";

    auto& late = Node::Create("Late").AddComponent<TestCoreGameBuilders>();
    late.BuildGame();
    late.StartGame();
    // One delivery short of the goal, so this game runs into its limit between 9.9 and 10.1 s.
    late.testDeliveredPizzas = 4;
    RunSeconds(9.9);
    EXPECT_EQ(log.Count("On Timeout"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(log.Count("On Timeout"), 1);
    EXPECT_TRUE(late.core->IsGameStarted) << "stopping is left to the owner";
    // The log is shared by both games, so this 1 is the win of the first; the late game has added
    // none.
    EXPECT_EQ(log.Count("On Win Game Core"), 1) << "the timed-out goal fails the group from then on";
}

} // namespace
} // namespace game
