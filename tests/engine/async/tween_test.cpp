/*
 * Plays tweens on a plain float in the test scene and compares it with values worked out by hand.
 * The fixture's Linear starts a tween on value with a constant rate, and RunSeconds then moves
 * time on. Settings, delay, time scale, killing, restarting and sequences are covered, and count
 * tells completing apart from merely ending.
 */
#include "engine/async/tween/tween.h"
#include "engine/base/text/enum_name.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class Tweening : public testing_support::SceneTest {
protected:
    Tween Linear(float end, float duration) { return TweenField(target, value, end, duration).SetEase(Ease::Linear); }

    Node& target = Node::Create("target");
    float value = 0;
    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(Tweening, SettingsShapeTheWay) {
    struct Case {
        const char* name;
        std::function<Tween()> make;
        double seconds;
        float expected;
    };
    // Each case starts from 2, so a tween to 10 covers 8. Out-quad at half time is 2 + 8 * 0.75 =
    // 8. Restart at 1.25 is a quarter into its second loop: 2 + 2 = 4. Yoyo is then a quarter of
    // the way back: 10 - 2 = 8. Incremental adds 8 a loop, so 3.5 loops give 2 + 28 = 30.
    // Speed-based reads the 4 as units per second: 2 + 4 = 6.
    const Case cases[] = {
        {"out-quad by default", [&] { return TweenField(target, value, 10, 1); }, 0.5, 8},
        {"restart", [&] { return Linear(10, 1).SetLoops(3); }, 1.25, 4},
        {"yoyo", [&] { return Linear(10, 1).SetLoops(2, LoopType::Yoyo); }, 1.25, 8},
        {"yoyo ends at home", [&] { return Linear(10, 1).SetLoops(2, LoopType::Yoyo); }, 3, 2},
        {"endless", [&] { return Linear(10, 1).SetLoops(Tween::forever, LoopType::Incremental); }, 3.5, 30},
        {"speed", [&] { return Linear(10, 4).SetSpeedBased(); }, 1, 6},
        {"relative", [&] { return Linear(10, 1).SetRelative(); }, 2, 12},
        {"no duration", [&] { return Linear(10, 0); }, 0.1, 10},
    };
    for (const Case& each : cases) {
        value = 2;
        const Tween tween = each.make();
        RunSeconds(each.seconds);
        EXPECT_NEAR(value, each.expected, 1e-3f) << each.name;
        // The endless tween would otherwise go on writing to value during the next case.
        tween.Kill();
    }
}

TEST_F(Tweening, TheStartIsReadAfterTheDelayAndTheTimeScaleCountsOnce) {
    Linear(10, 1).SetDelay(0.5f);
    RunSeconds(0.25);
    value = 6;
    Time::SetScale(0);
    RunSeconds(2);
    Time::SetScale(0.5f);
    // At half speed, 1.5 seconds count as 0.75: the remaining 0.25 of the delay and half of the
    // tween. From 6, the value found when the delay ended, half the way to 10 is 8.
    RunSeconds(1.5);
    EXPECT_NEAR(value, 8, 1e-3f);
}

TEST_F(Tweening, KillingDoesNotCompleteButFreesWhoeverWaits) {
    const Task<> byId = Linear(10, 1).SetId("7Up").OnComplete(count).Finished();
    RunSeconds(0.5);
    KillTweens("7Up");
    const Task<> byTarget = Linear(0, 1).OnComplete(count).Finished();
    // The second tween is killed before a frame has run, so value stays at the 5 the first one
    // reached.
    KillTweens(target);
    RunSeconds(2);
    // Both waiters are released although OnComplete was never called.
    EXPECT_TRUE(byId.IsDone() && byTarget.IsDone());
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, AKeptTweenRestartsFromItsFirstValue) {
    const Tween tween = Linear(10, 1).KeepWhenComplete().OnComplete(count);
    Await(tween.Finished());
    tween.Restart();
    RunSeconds(0.5);
    // The restart begins at 0 again. Had the start been read anew, the tween would run from 10 to
    // 10.
    EXPECT_NEAR(value, 5, 1e-3f);
    tween.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweening, ASequencePlaysItsPartsInTurnOnEveryLoop) {
    float other = 0;
    // One loop lasts 2.5 seconds. Both fields start together at 0, the callback comes at 1, the
    // pause lasts until 1.5, and then value goes from 10 to 4.
    Sequence(target)
        .Append(Linear(10, 1))
        .Join(TweenField(target, other, 1, 0.5f))
        .AppendCallback(count)
        .AppendInterval(0.5f)
        .Append(Linear(4, 1))
        .SetLoops(2);

    // The checks fall at 0.5 and 2.0 of each loop. At 2.0, half of the last part is done: 10 - 3 =
    // 7. The second loop must start from 0 again, not from the 4 where the first ended.
    for (int loop = 1; loop <= 2; ++loop) {
        RunSeconds(0.5);
        EXPECT_NEAR(value, 5, 1e-3f);
        EXPECT_EQ(other, 1);
        RunSeconds(1.5);
        EXPECT_NEAR(value, 7, 1e-3f);
        EXPECT_EQ(completions, loop);
        RunSeconds(0.5);
    }
    EXPECT_EQ(value, 4);
}

TEST_F(Tweening, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Neighbouring points lie a thousandth apart, so the tolerance allows a slope of up to 50 and
    // still catches a jump.
    for (const auto& [ease, name] : Enumerators<Ease>())
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << name << " at " << i;
}

} // namespace
} // namespace engine
