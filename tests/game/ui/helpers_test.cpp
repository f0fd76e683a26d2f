/*
 * Checks helpers that screens share: the bounded undo history, searches by name in a node tree,
 * list edits and lookups, palette sorting and a keyed hash.
 */
#include "game/ui/helpers/asset_lists.h"
#include "game/ui/helpers/collection_helpers.h"
#include "game/ui/helpers/color_utils.h"
#include "game/ui/helpers/hash_utils.h"
#include "game/ui/helpers/node_search.h"
#include "game/ui/undo/pose_actions.h"
#include "support/scene_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Helpers = testing_support::SceneTest;

TEST_F(Helpers, AHistoryForgetsItsOldestAndWhatWasUndone) {
    Node& part = Node::Create("part");
    UndoRedoSystem history(2);
    const auto moveTo = [&](float x) {
        // The action is built while the part is still at its old place, because that position is
        // what an undo returns to.
        history.PerformAction(std::make_unique<ChangePositionAction>(part, part.Position(), Vec3(x, 0, 0)));
        part.SetPosition({x, 0, 0});
    };
    for (const float x : {1, 2, 3})
        moveTo(x);
    // With room for two, the step from 0 to 1 is forgotten. The undos go from 3 to 2 to 1, and the
    // third finds nothing.
    for (int i = 0; i < 3; ++i)
        history.Undo();
    EXPECT_EQ(part.Position().x, 1);

    history.Redo();
    moveTo(9);
    EXPECT_FALSE(history.HasRedoHistory());
    history.Redo();
    history.Undo();
    EXPECT_EQ(part.Position().x, 2);
}

TEST_F(Helpers, SearchesReachAnyDepth) {
    Node& car = Node::Create("car");
    Node& lamp = car.AddChild("Body").AddChild("lights").AddChild("LAMP");
    car.AddChild("Lamp");
    EXPECT_EQ(FindDeepChild(car, "lights/LAMP"), Ref(lamp));
    // Both lamps match, but the search goes down Body, the first child, before it reaches the Lamp
    // directly on the car.
    EXPECT_EQ(FindDeepChildIgnoreCase(car, {"door", "lamp"}), Ref(lamp));
    EXPECT_THAT(FindChildrenWithKeywords(car, {"lamp"}, false), ElementsAre(Ref(lamp)));
}

TEST_F(Helpers, ListsAndPalettes) {
    // Both 7 and 3 lie past the end of two items, so nothing is inserted.
    EXPECT_THAT(RemoveFromArrayAtIndex(AddToArrayAtIndex(std::vector{1, 2}, 7, 3), 0), ElementsAre(2));

    const AutomatorListBase<AssetItem> rims{{{{"a"}, {"b"}, {"c"}}}};
    // The sign is dropped before wrapping: 7 modulo 3 is 1, so b. Counting back from the end would
    // give c.
    EXPECT_EQ(rims.GetByIndex(-7).id, "b");
    EXPECT_FALSE(rims.GetByID("A"));
    EXPECT_LOGGED_ERROR("This content id is not found : A");

    const Color grey{0.1f, 0.1f, 0.1f};
    const std::vector palette{colors::black, grey, colors::white};
    EXPECT_THAT(ColorUtils::SortByColorDifference(palette), ElementsAre(colors::black, colors::white, grey));
    EXPECT_THAT(ColorUtils::RemoveCloseColors(palette, 0.2f), ElementsAre(colors::black, colors::white));
    EXPECT_EQ(HashUtils::HashUID("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"); // from RFC 4231
}

} // namespace
} // namespace game
