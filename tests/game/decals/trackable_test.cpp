/*
 * These tests pin down how a tracker marks items as new, changed or removed, which of them it goes
 * on listing, and how a row of badges shows those marks. The marks live on the item itself while
 * the list belongs to the tracker, so the two can differ. Each story is a series of calls on one
 * item, judged only by how it ends.
 */
#include "game/decals/trackable.h"
#include "support/scene_test.h"

namespace game {
namespace {

struct Item : ITrackableItem {
    const std::string& ID() const override { return id; }

    std::string id = "a";
};

enum Call { New, Modify, Remove, Restore };

struct Case {
    std::vector<Call> calls;
    // Whether the tracker still lists the item at the end, which is separate from the marks on the
    // item.
    bool isStored;
    bool isNew, isDirty, isRemoved;
};

class Tracker : public testing::TestWithParam<Case> {};

TEST_P(Tracker, EndsEachStoryWithItsMarks) {
    const Case& story = GetParam();
    const auto item = std::make_shared<Item>();
    TrackableModificationManager tracker;
    for (const Call call : story.calls) {
        switch (call) {
        case New: tracker.TrackNew(item); break;
        case Modify: tracker.TrackModification(item); break;
        case Remove: tracker.TrackRemoval(item); break;
        case Restore: tracker.RestoreItem(item->id); break;
        }
    }
    // Every call in a story uses the same item and id, so repeated calls have to end in one entry
    // and not several.
    EXPECT_EQ(tracker.GetAllItems().size(), story.isStored ? 1u : 0u);
    EXPECT_EQ(std::tuple(item->IsNew(), item->IsDirty(), item->IsRemoved()),
              std::tuple(story.isNew, story.isDirty, story.isRemoved));
}

// Adding and then removing leaves nothing listed, though the item keeps its new mark. A changed
// item that is removed carries both marks, a removed one cannot become changed, and restoring
// clears the mark but keeps the entry.
INSTANTIATE_TEST_SUITE_P(
    Calls, Tracker,
    testing::Values(Case{{New}, true, true, false, false}, Case{{New, New}, true, true, false, false},
                    Case{{New, Modify}, true, true, false, false}, Case{{New, Remove}, false, true, false, false},
                    Case{{Modify}, true, false, true, false}, Case{{Modify, Modify, Remove}, true, false, true, true},
                    Case{{Remove}, true, false, false, true}, Case{{Remove, Modify}, true, false, false, true},
                    Case{{Remove, Restore}, true, false, false, false}, Case{{Restore}, false, false, false, false}));

TEST(Tracker, AnItemAddedUnderAnEarlierTrackerLeavesNoTraceWhenRemoved) {
    const auto item = std::make_shared<Item>();
    // This tracker is gone after the line, but the mark it set stays on the item. The later
    // tracker has to go by that mark, as it never saw the item being added.
    TrackableModificationManager{}.TrackNew(item);
    TrackableModificationManager later;
    later.TrackRemoval(item);
    later.TrackModification(item);
    EXPECT_TRUE(later.GetRemovedItems().empty());
    EXPECT_TRUE(item->IsNew() && !item->IsDirty() && !item->IsRemoved());
}

TEST(Tracker, ItsListsFollowTheMarksAsTheyAreNow) {
    const auto moved = std::make_shared<Item>(), added = std::make_shared<Item>();
    // Items are told apart by id, so the second one needs another than the default "a".
    added->id = "b";
    TrackableModificationManager tracker;
    tracker.TrackModification(moved);
    tracker.TrackNew(added);
    EXPECT_EQ(tracker.GetDirtyItems().size(), 1u);
    EXPECT_EQ(tracker.GetNewItems().size(), 1u);

    // The item is still marked as changed, yet it moves from the list of changed items to that of
    // removed ones.
    tracker.TrackRemoval(moved);
    EXPECT_TRUE(tracker.GetDirtyItems().empty());
    EXPECT_EQ(tracker.GetRemovedItems().size(), 1u);
}

using TrackedRow = testing_support::SceneTest;

TEST_F(TrackedRow, ShowsExactlyTheBadgesOfItsItem) {
    Node& row = Node::Create("Row");
    const TrackableItemUI badges{row.AddChild("New"), row.AddChild("Dirty"), row.AddChild("Removed")};
    Item item;
    item.SetNew(true);
    item.SetRemoved(true);
    badges.Init(item);
    EXPECT_TRUE(badges.badgeNew->IsActive() && !badges.badgeDirty->IsActive() && badges.badgeRemoved->IsActive());

    // Filling the same row again has to switch off badges left on by the item before.
    badges.Init(Item());
    EXPECT_FALSE(badges.badgeNew->IsActive() || badges.badgeDirty->IsActive() || badges.badgeRemoved->IsActive());
}

} // namespace
} // namespace game
