/*
 * Checks who may change roles in a club and who may kick whom. Each test builds a club in memory
 * and a context for a viewer and a member, then asks for the rights or tries the step itself. The
 * context gets a null service, so a step without the right must be turned down before anything is
 * sent.
 */
#include "game/social/clubs/club_member_context.h"
#include "support/scene_test.h"

namespace game {
namespace {

using enum ClubMemberRole;

class ClubRights : public testing_support::SceneTest {
protected:
    static std::shared_ptr<SocialProfile> Player(const std::string& uid) {
        auto profile = std::make_shared<SocialProfile>();
        profile->uid = UID(uid);
        return profile;
    }

    /// The viewer "me" and the member "them" in one club, unless a role is NOT_A_MEMBER. No request may leave:
    /// the context has no service to send it with.
    static std::shared_ptr<ClubMemberContext> Context(ClubMemberRole viewer, ClubMemberRole member) {
        auto club = std::make_shared<ClubData>();
        club->clubName = "Lows";
        // A player without a role gets no entry at all. That works for the viewer only, as Create
        // throws when the member is not in the club.
        for (const auto& [uid, role] : {std::pair{"me", viewer}, std::pair{"them", member}})
            if (role != NOT_A_MEMBER)
                club->members.push_back({{UID(uid), role}});
        return ClubMemberContext::Create(club, Player("me"), Player("them"), nullptr);
    }
};

// Managing reaches further than kicking: an owner may change an admin's role but can kick them
// only once they are a plain member.
TEST_F(ClubRights, OnlyOwnersAndAdminsManageAndOnlyPlainMembersAreKicked) {
    const struct {
        ClubMemberRole viewer, member;
        bool manage, kick;
    } cases[] = {
        {OWNER, ADMIN, true, false},   {OWNER, MEMBER, true, true},          {ADMIN, ADMIN, true, false},
        {ADMIN, MEMBER, true, true},   {ADMIN, OWNER, false, false},         {MEMBER, MEMBER, false, false},
        {MEMBER, ADMIN, false, false}, {NOT_A_MEMBER, MEMBER, false, false},
    };
    for (const auto& c : cases) {
        const auto context = Context(c.viewer, c.member);
        EXPECT_EQ(context->CanManageRoleOfMember(), c.manage) << EnumName(c.viewer) << " over " << EnumName(c.member);
        EXPECT_EQ(context->CanKickMember(), c.kick) << EnumName(c.viewer) << " over " << EnumName(c.member);
    }
}

TEST_F(ClubRights, TheViewersOwnEntryAndRefusedStepsSendNothing) {
    auto club = std::make_shared<ClubData>();
    club->members.push_back({{UID("me"), OWNER}});
    const auto self = ClubMemberContext::Create(club, Player("me"), Player("me"), nullptr);
    EXPECT_TRUE(self->IsViewersProfile());
    // Even an owner has no rights over their own entry.
    EXPECT_FALSE(self->CanManageRoleOfMember() || self->CanKickMember());
    EXPECT_FALSE(Await(self->KickFromClub()));
    EXPECT_FALSE(Await(Context(NOT_A_MEMBER, MEMBER)->SetRole(ADMIN)));
    EXPECT_FALSE(Await(Context(MEMBER, ADMIN)->KickFromClub()));

    // This club holds only "me", so there is no role for "them" to build a context on.
    EXPECT_THROW(ClubMemberContext::Create(club, Player("me"), Player("them"), nullptr), Error);
}

} // namespace
} // namespace game
