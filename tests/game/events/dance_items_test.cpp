/*
 * Runs dance items through scene frames and checks what they report through the two callbacks
 * given to Init: a hit with its percentage, or a miss. The fixtures build the nodes by hand and
 * collect the reports in hits and misses, which the tests compare after letting scene time pass.
 * Lane items travel between markers and are judged by position; show targets stay in place and are
 * judged by their precision at the moment of the tap.
 */
#include "engine/ui/ui_group.h"
#include "game/events/dance/screens/dance_move_buttons.h"
#include "game/events/dance/screens/show_dance_dialog.h"
#include "support/scene_test.h"

namespace game {
namespace {

/// A lane 1000 units long, from the right end to the left, with one item on it.
class LaneItems : public testing_support::SceneTest {
protected:
    void SetUp() override {
        Node& lane = Node::Create("Lane");
        item = lane.AddChild("Item").AddComponent<ClassicDanceItem>();
        // The lane's middle marker keeps the default position 0, so an item's local x is also its
        // distance from the mark.
        item->startTransform = lane.AddChild("Start", Vec3(500, 0, 0));
        item->midTransform = lane.AddChild("Middle");
        item->endTransform = lane.AddChild("End", Vec3(-500, 0, 0));
        item->canvasGroup = item->GetNode().AddComponent<UiGroup>();
        item->move = DanceMoves::HOP_LEFT;
    }

    // Kept out of SetUp because the percentage test places the item by hand and must not have it
    // moving.
    void Start() {
        item->Init([this](int percent, ClassicDanceItem&) { hits.push_back(percent); },
                   [this](ClassicDanceItem&) { ++misses; });
    }

    Ref<ClassicDanceItem> item;
    std::vector<int> hits;
    int misses = 0;
};

TEST_F(LaneItems, AHitIsWorthLessTheFartherFromTheMark) {
    // The cases fit 100 * (1 - d * d / 15000): at 200 that is 100 * (1 - 2.667) = -166.7, cut
    // toward zero to -166. Far items therefore go below zero instead of stopping there.
    const std::pair<float, int> cases[] = {{0, 100}, {std::sqrt(7500.0f), 50}, {std::sqrt(15000.0f), 0}, {200, -166}};
    for (const auto& [distance, percent] : cases) {
        item->GetNode().SetLocalPosition(Vec3(distance, 0, 0));
        EXPECT_EQ(item->GetPersentage(), percent) << distance;
    }
}

TEST_F(LaneItems, RunsToTheEndOfItsLaneAndIsMissedThereOnce) {
    Start();
    EXPECT_TRUE(item->isBusy);
    RunSeconds(2);
    // The tolerance of 5 units is 0.02 s of travel, as 1000 units take about 4 s.
    EXPECT_NEAR(item->GetNode().LocalPosition().x, 0, 5) << "half way at half the time";
    RunSeconds(2.1);
    EXPECT_EQ(misses, 1);
    RunSeconds(1);
    EXPECT_EQ(misses, 1);
    EXPECT_FALSE(item->isBusy);
}

TEST_F(LaneItems, AWrongHopDropsItOffTheLaneAndItIsNeverMissed) {
    Start();
    RunSeconds(1);
    const float x = item->GetNode().LocalPosition().x;
    item->Miss();
    RunSeconds(0.8);
    EXPECT_EQ(item->GetNode().LocalPosition().x, x) << "it stops where it was";
    EXPECT_EQ(item->GetNode().LocalPosition().y, -84);
    EXPECT_FALSE(item->isBusy);
    // Long enough to pass the moment when an untouched item would have reached the end, so a late
    // miss would show up here.
    RunSeconds(4);
    EXPECT_EQ(misses, 0);
}

class ShowTargets : public testing_support::SceneTest {
protected:
    void SetUp() override {
        target = Node::Create("Target").AddComponent<ShowDanceItem>();
        target->canvasGroup = target->GetNode().AddComponent<UiGroup>();
        target->Init([this](int percent, ShowDanceItem&) { hits.push_back(percent); },
                     [this](ShowDanceItem&) { ++misses; });
    }

    Ref<ShowDanceItem> target;
    std::vector<int> hits;
    int misses = 0;
};

TEST_F(ShowTargets, ATapAtTheLargestIsWorthAllAndATappedTargetIsNeverMissed) {
    // The target is at its largest after about half a second; 95 instead of 100 leaves room for
    // the frame on which the tap falls.
    RunSeconds(0.5);
    target->Tap();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_GE(hits[0], 95);
    target->Tap();
    EXPECT_EQ(hits.size(), 1u) << "once";
    RunSeconds(2);
    EXPECT_EQ(misses, 0);
    EXPECT_FALSE(target->isBusy);
}

TEST_F(ShowTargets, AnUntappedTargetIsMissedOnceWhenItHasShrunkAway) {
    // Half way through the shrinking the precision must lie strictly between its extremes; 0.3 s
    // later, at 1.05 s, the target is gone.
    RunSeconds(0.75);
    EXPECT_LT(target->Precision(), 90) << "shrinking";
    EXPECT_GT(target->Precision(), 10);
    RunSeconds(0.3);
    EXPECT_EQ(misses, 1);
    EXPECT_FALSE(target->isBusy);
    target->Tap();
    EXPECT_TRUE(hits.empty()) << "a target that has gone cannot be tapped";
}

} // namespace
} // namespace game
