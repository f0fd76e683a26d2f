#include "game/core/profiles/avatar_provider.h"
#include "game/input/controls_fixture.h"
#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"
#include "game/ui/kit/item_template.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RoomScreens, PingBarsFallOneAtEachBound) {
    struct Case {
        int ms, bars;
    };
    for (const Case c : {Case{0, 4}, {100, 4}, {101, 3}, {180, 3}, {181, 2}, {250, 2}, {251, 1}, {280, 1}, {281, 0}})
        EXPECT_EQ(PingBars(c.ms), c.bars) << c.ms << " ms";
}

TEST(RoomScreens, NameTagStandsHigherAndGrowsWithDistanceUpToItsFarthest) {
    const BillboardNickname::Settings far{
        .minDistancePosition = {0, 10, 0}, .maxDistancePosition = {0, 50, 0}, .maxCameraDistance = 100};
    EXPECT_EQ(BillboardNickname::Placement(far, 50), std::pair(Vec3(0, 30, 0), 3.f));
    EXPECT_EQ(BillboardNickname::Placement(far, 400), std::pair(Vec3(0, 50, 0), 5.f));
    BillboardNickname::Settings fixed = far;
    fixed.maxCameraDistance = 0;
    EXPECT_EQ(BillboardNickname::Placement(fixed, 50), std::pair(Vec3(0, 10, 0), 1.f));
}

using NameTag = ControlsFixture;

/// The texture that a tag's avatar shows, or none for the placeholder's glyph.
std::shared_ptr<Texture> Shown(const BillboardNickname& tag) {
    const auto* picture = std::get_if<Sprite::Picture>(&tag.avatarImg->sprite.content);
    return picture ? picture->texture : nullptr;
}

TEST_F(NameTag, ShowsOnlyOneOfTheGamesOwnAvatarsAndTheClubOnlyWhenThereIsOne) {
    BillboardNickname& tag =
        *Node::Create("Tag", screen, LaidOut(&BillboardNickname::Layout)).GetComponent<BillboardNickname>();
    tag.SetupName("Ann", "Lowriders", "avatar_3");
    EXPECT_EQ(Shown(tag), AvatarProvider::Get("avatar_3"));
    EXPECT_TRUE(tag.clubPanel->IsActive());

    // The id comes from another player's game: one that is no plain name never leads to a file.
    for (const char* id : {"../BotsAvatars/1", "avatar_3/..", "/etc/passwd", "..", "missing"}) {
        tag.SetupName("Bob", "", id);
        EXPECT_FALSE(Shown(tag)) << id;
        EXPECT_TRUE(tag.avatarImg->sprite) << id << " shows the placeholder";
    }
    EXPECT_FALSE(tag.clubPanel->IsActive());
}

} // namespace
} // namespace game
