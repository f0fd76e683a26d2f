/*
 * Checks what a room shows its players: ping bars, name tags, chat lines and the reasons for a
 * kick. The first two tests call plain functions with numbers, while the others build widgets on
 * the fixture's screen or raise calls on the room client as if another player had sent them.
 * Names, lines and avatar ids come from other players, so several cases feed in markup or paths
 * and expect plain words or the placeholder.
 */
#include "game/api/services.h"
#include "game/core/profiles/avatar_provider.h"
#include "game/core/storage/serializers.h"
#include "game/input/controls_fixture.h"
#include "game/multiplayer/rooms/room_chat.h"
#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"
#include "game/ui/kit/item_template.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Each bound belongs to the better side: 100 ms still gives 4 bars and 101 ms gives 3. Above 280
// ms none are left.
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
    // Half of the farthest distance gives half of the way: 10 + 0.5 * 40 = 30 in height, and a
    // scale of 3, midway between 1 and 5. At 400 the share stops at 1, hence 50 and 5.
    EXPECT_EQ(BillboardNickname::Placement(far, 50), std::pair(Vec3(0, 30, 0), 3.f));
    EXPECT_EQ(BillboardNickname::Placement(far, 400), std::pair(Vec3(0, 50, 0), 5.f));
    BillboardNickname::Settings fixed = far;
    // With no farthest distance there is no share to divide out, so the tag keeps its nearest
    // place and a scale of 1.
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
        // The same tag is filled again, so the picture and the club panel left from Ann have to go
        // as well.
        tag.SetupName("Bob", "", id);
        EXPECT_FALSE(Shown(tag)) << id;
        EXPECT_TRUE(tag.avatarImg->sprite) << id << " shows the placeholder";
    }
    EXPECT_FALSE(tag.clubPanel->IsActive());
}

using RoomChatLines = ControlsFixture;

TEST_F(RoomChatLines, KeepTheLatestFifteenCountWhatIsUnreadAndColourOnlyTheSendersName) {
    const Services services{std::make_shared<APIClient>("http://127.0.0.1:9", JsonSerializerSettingsProvider())};
    const std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    // The chat takes the sender's name from this list by actor number, so both senders used below
    // must be in it.
    client->room =
        wire::RoomState{.you = 1, .actors = {{.actor = 1, .nickname = "Ann"}, {.actor = 2, .nickname = "<b>Bob</b>"}}};
    // Made before the first call is raised, since it only hears calls that come after it.
    const auto chat = std::make_shared<RoomChat>();
    const auto hear = [&](Json::Array args, int sender = 1, std::string method = wire::chatRpc) {
        client->onRpc.Raise(RoomRpc{.viewId = wire::roomChatViewId, .method = method, .args = args, .sender = sender});
    };

    // Whatever markup a player writes, in a name or a line, shows as the words alone.
    hear({"hi <color=#ff0000>all</color>"}, 2);
    EXPECT_EQ(chat->messages.back(), "<color=#8BC541FF>Bob : </color>hi all");
    // Calls of another shape are no lines.
    hear({"one", "two"});
    hear({3});
    hear({"kick"}, 1, wire::kickRpc);
    EXPECT_EQ(chat->allMessagesCount, 1);

    for (int i = 0; i < 19; ++i)
        hear({fmt::format("line {}", i)});
    EXPECT_EQ(chat->messages.size(), RoomChat::kept);
    EXPECT_EQ(chat->messages.front(), "<color=#8BC541FF>Ann : </color>line 4");
    EXPECT_EQ(chat->Unread(), 20);
    chat->ApplyReadedMessagesCount();
    hear({"two\nlines"});
    EXPECT_EQ(chat->Unread(), 2) << "counted by line breaks";
}

using KickReasons = ControlsFixture;

TEST_F(KickReasons, TheMastersOwnReasonIsWrittenOnItsRowAndKeptForTheNextKickEvenWhenEmpty) {
    const auto row = [&](const std::string& text, bool isMy) -> KickReasonItemView& {
        auto& made =
            *Node::Create("Reason", screen, LaidOut(&KickReasonItemView::Layout)).GetComponent<KickReasonItemView>();
        made.Init(text, isMy);
        return made;
    };
    KickReasonItemView& usual = row("Threats", false);
    EXPECT_EQ(usual.reason, "Threats");
    EXPECT_FALSE(usual.editButton->IsActive()) << "only the own reason is written anew";

    KickReasonItemView& own = row(KickReasonDialog::myReasonText, true);
    EXPECT_EQ(own.reason, "...") << "the own reason before it was ever written";
    EXPECT_TRUE(own.editButton->IsActive());
    EXPECT_FALSE(own.editPanel->IsActive());
    own.EditMyReason();
    EXPECT_TRUE(own.editPanel->IsActive());
    own.inputMyReason->SetText("Blocking the road");
    own.SaveMyReason();
    EXPECT_FALSE(own.editPanel->IsActive());
    // A new row reads the text back, which shows that it was stored outside the row that saved it.
    EXPECT_EQ(row(KickReasonDialog::myReasonText, true).reason, "Blocking the road") << "kept for the next kick";

    // A stored empty text counts as written, so the next row must show it and not fall back to
    // "...".
    own.inputMyReason->SetText("");
    own.SaveMyReason();
    EXPECT_EQ(row(KickReasonDialog::myReasonText, true).reason, "");
}

} // namespace
} // namespace game
