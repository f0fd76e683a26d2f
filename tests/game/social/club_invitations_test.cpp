/*
 * Builds rows for club invitations, one received and one sent, and checks the sentence each shows
 * once its player's profile is filled in.
 */
#include "engine/ui/graphics/ui_text.h"
#include "game/core/profiles/profiles.h"
#include "game/input/controls_fixture.h"
#include "game/social/clubs/screens/clubs_dialog.h"
#include "game/ui/kit/item_template.h"

namespace game {
namespace {

using ClubInvitations = ControlsFixture;

TEST_F(ClubInvitations, ARowNamesThePlayerInBoldAndTheClubInItsColour) {
    auto& list = *Node::Create("List", screen, LaidOut(&InvitesAndRequestsWidget::Layout))
                      .GetComponent<InvitesAndRequestsWidget>();
    auto profile = std::make_shared<SocialProfile>();
    profile->nick = "ann";
    struct Case {
        bool incoming;
        UID invited;
        std::string text;
    };
    const Case cases[] = {
        {true, "me", "<b>ann</b> invites you to join <color=#FFF078FF>Hoppers</color> club."},
        {false, "ann", "You sent <b>ann</b> invitation to join the <color=#FFF078FF>Hoppers</color> club."},
    };
    for (const Case& each : cases) {
        auto& row =
            *Node::Create("Row", screen, LaidOut(&ClubRequestItemView::Layout)).GetComponent<ClubRequestItemView>();
        // The inviter is "boss" in both cases while the text says "ann": the name comes from the
        // profile handed to FillData, not from the ids in the request.
        row.Init(list, each.incoming, {.uid = each.invited, .clubName = "Hoppers", .inviterUID = "boss"}, "");
        row.FillData(profile);
        EXPECT_EQ(row.requestText->GetText(), each.text);
        // PlainText is what remains after the markup is read, so a "<" left in it would be a tag
        // shown to the player.
        EXPECT_EQ(row.requestText->PlainText().find('<'), std::string::npos) << "the tags are obeyed, not shown";
    }
}

} // namespace
} // namespace game
