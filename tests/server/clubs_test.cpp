/*
 * Plays the club routes through several signed-in players and checks what each of them is allowed,
 * sees and is told. Every test begins with Ann owning the club Hoppers; the others get in through
 * an invitation that they accept themselves, which the helpers do in one go. The tests share the
 * numbers for a member's role: 0 is a plain member, 1 the owner and 2 an admin. State builds up
 * within a test, so a refused call often matters for what the lines after it still find.
 */
#include "server/server_test.h"

namespace testing_support {
namespace {

/// Ann owns the club.
struct Clubs : ServerTest {
    // Founding takes 400 of the 1000 gold that Ann starts with. ASSERT_TRUE cannot stand in a
    // constructor, so a failure here does not stop the test.
    Clubs() { EXPECT_TRUE(ann.Does("club/create", "Hoppers")); }

    // The same body serves accepting, rejecting, withdrawing and kicking. The UID is the player
    // concerned, who need not be the one who sends it.
    static Json InClub(const Player& player) { return Object{{"UID", player.id}, {"ClubName", "Hoppers"}}; }

    static bool SetsRole(const Player& actor, const Player& member, int role) {
        return actor.Does("club/my/member/set/role", Object{{"UID", member.id}, {"Role", role}, {"IsOnline", false}});
    }

    // The acceptance is sent only if the invitation succeeded, so false may mean that either was
    // refused. Ann must still be allowed to invite.
    bool Admit(const Player& player) const {
        return ann.Does("club/my/invite/player", player.id) && player.Does("club/request/accept", InClub(player));
    }

    // Lists the roles in the order in which the members joined. Ann asks, which works even after
    // she has left the club.
    Json Roles() const { return Each(ann.Post("club/data", "Hoppers").At("members"), "Role"); }

    Player cat = NewPlayer();
};

TEST_F(Clubs, FoundingTakesGoldAFreeNameAndNoOtherClub) {
    EXPECT_FALSE(ann.Does("club/create", "Second"));
    // Names are compared without regard to case, so this one counts as taken.
    EXPECT_FALSE(bob.Does("club/create", "hoppers"));
    EXPECT_FALSE(bob.Does("club/name/available", "a b c"));
    // Leaves Bob 145 gold, too little for the 400 that founding takes.
    bob.Buy(Purchase("Fine", "Gold", 855));
    EXPECT_FALSE(bob.Does("club/create", "Broke"));

    // 600 is 1000 less one founding: the refused second club cost nothing.
    EXPECT_EQ(List(ann.Balance("Gold"), ann.Get("profile/my").At("Club")), List(600, "Hoppers"));
    EXPECT_EQ(bob.Post("club/search", Object{{"ClubName", ""}, {"IndexFrom", 0}}),
              R"([{"ClubName":"Hoppers","Members":1}])"_json);
    EXPECT_TRUE(bob.Get("club/my/roles").IsNull());
}

TEST_F(Clubs, OnlyAnInvitationLetsInAndOnlyUpToTen) {
    EXPECT_FALSE(bob.Does("club/request/accept", InClub(bob)));
    EXPECT_TRUE(ann.Does("club/my/invite/player", bob.id));
    // A second invitation is refused while the first is open.
    EXPECT_FALSE(ann.Does("club/my/invite/player", bob.id));
    EXPECT_EQ(ann.Get("club/my/request/all"), bob.Get("club/requests/my"));
    for (const char* path : {"club/request/accept", "club/request/reject", "club/my/request/delete"})
        EXPECT_FALSE(cat.Does(path, InClub(bob))) << path;
    // Clears the open invitation, without which the next one to Bob would be refused as a
    // duplicate.
    EXPECT_TRUE(bob.Does("club/request/reject", InClub(bob)));

    EXPECT_TRUE(Admit(bob));
    // The oldest comes first: Bob has a 702 for each of his two invitations, then a 701 once he is
    // in.
    EXPECT_EQ(List(ann.NotificationTypes(), bob.NotificationTypes()), List(List(1, 700, 704), List(1, 702, 702, 701)));
    EXPECT_FALSE(bob.Does("club/my/invite/player", cat.id));
    // Ann and Bob are the first two, so eight more fill the club to ten.
    for (int members = 2; members < 10; ++members)
        EXPECT_TRUE(Admit(NewPlayer()));
    // Only the acceptance fails here: the invitation itself went out, and Ann can still withdraw
    // it below.
    EXPECT_FALSE(Admit(cat));
    // Cat's invitation is open, but a plain member is shown an empty list.
    EXPECT_EQ(bob.Get("club/my/request/all"), List());
    EXPECT_TRUE(ann.Does("club/my/request/delete", InClub(cat)));
}

TEST_F(Clubs, RolesDecideWhoMayManage) {
    ASSERT_TRUE(Admit(bob) && Admit(cat));
    EXPECT_FALSE(bob.Does("club/my/member/kick", InClub(cat)));
    EXPECT_FALSE(bob.Does("club/my/new/description", "Mine"));
    EXPECT_TRUE(SetsRole(ann, bob, 2));
    // An admin can neither demote the owner nor make himself or another the owner, and numbers
    // outside 0 to 2 are refused even from the owner.
    EXPECT_FALSE(SetsRole(bob, ann, 0) || SetsRole(bob, bob, 1) || SetsRole(bob, cat, 1) || SetsRole(ann, cat, 7) ||
                 SetsRole(ann, cat, -1));
    EXPECT_FALSE(bob.Does("club/my/member/kick", InClub(ann)) || bob.Does("club/my/delete"));
    // A description that is too long is accepted and cut to 500 characters.
    EXPECT_TRUE(bob.Does("club/my/new/description", std::string(600, 'x')));
    EXPECT_EQ(cat.Post("club/data", "Hoppers").At("Description"), Json(std::string(500, 'x')));

    // Nobody kicks an admin, though an admin may make another a plain member, who may then be kicked.
    EXPECT_TRUE(SetsRole(ann, cat, 2));
    EXPECT_FALSE(bob.Does("club/my/member/kick", InClub(cat)) || ann.Does("club/my/member/kick", InClub(cat)));
    EXPECT_EQ(Roles(), List(1, 2, 2));
    EXPECT_TRUE(SetsRole(bob, cat, 0));
    EXPECT_TRUE(bob.Does("club/my/member/kick", InClub(cat)));
    // With Cat gone Bob is the only candidate, so the random choice is certain. Ann stays on as an
    // admin.
    EXPECT_TRUE(ann.Does("club/my/new/random/owner", "Hoppers"));
    EXPECT_EQ(Roles(), List(2, 1));
    EXPECT_TRUE(bob.Does("club/my/delete"));
    EXPECT_EQ(ann.Get("profile/my").At("Club"), Json(""));
}

TEST_F(Clubs, AnOwnerIsSucceededAndTheLastMemberClosesTheDoor) {
    // Cat joined last but is an admin, so that her succession shows that rank goes before time in
    // the club.
    ASSERT_TRUE(Admit(bob) && Admit(cat) && SetsRole(ann, cat, 2));
    EXPECT_TRUE(ann.Does("club/my/leave"));
    EXPECT_EQ(Roles(), List(0, 1));
    const Json news = cat.Get("notifies/user");
    const auto& catsNews = news.At("msgs").AsArray();
    // Reading the message before the last needs at least two, so the test stops here otherwise.
    ASSERT_GE(catsNews.size(), 2u);
    EXPECT_EQ(List(catsNews.end()[-2].At("params").At("role"), catsNews.back().At("tid")), List("owner", 703))
        << "the heir hears of the new role, and every member of the leaving";
    // Left open on purpose: it must vanish when the last member leaves and the club closes.
    EXPECT_TRUE(cat.Does("club/my/invite/player", ann.id));
    EXPECT_TRUE(cat.Does("club/my/leave") && bob.Does("club/my/leave"));
    EXPECT_TRUE(ann.Does("club/name/available", "Hoppers"));
    EXPECT_EQ(ann.Get("club/requests/my"), List());
    EXPECT_FALSE(ann.Does("club/my/leave"));
}

TEST_F(Clubs, EachStepOfAClubsLifeIsRefusedToWhoeverLacksTheRight) {
    const auto inClub = [](const Player& player) { return InClub(player); };
    EXPECT_FALSE(bob.Does("club/my/invite/player", cat.id)) << "not a member";
    EXPECT_TRUE(ann.Does("club/my/invite/player", bob.id));
    EXPECT_FALSE(cat.Does("club/request/accept", inClub(bob))) << "someone else's invitation";
    EXPECT_TRUE(bob.Does("club/request/accept", inClub(bob)));

    EXPECT_FALSE(bob.Does("club/my/invite/player", cat.id)) << "a plain member";
    EXPECT_FALSE(SetsRole(bob, bob, 2) || SetsRole(cat, bob, 2));
    EXPECT_TRUE(SetsRole(ann, bob, 2));
    EXPECT_TRUE(bob.Does("club/my/invite/player", cat.id));
    EXPECT_TRUE(cat.Does("club/request/accept", inClub(cat)));
    EXPECT_EQ(Roles(), List(1, 2, 0));

    EXPECT_FALSE(cat.Does("club/my/member/kick", InClub(bob)) || cat.Does("club/my/member/kick", InClub(ann)));
    // Bob may kick Cat, so it is the other club's name alone that gets this refused.
    EXPECT_FALSE(bob.Does("club/my/member/kick", Object{{"UID", cat.id}, {"ClubName", "Others"}}));
    EXPECT_TRUE(ann.Does("club/my/member/kick", InClub(cat)));
    EXPECT_FALSE(cat.Does("club/my/leave")) << "no longer in it";
    EXPECT_FALSE(bob.Does("club/my/delete")) << "only the owner dissolves";
    EXPECT_TRUE(bob.Does("club/my/leave"));
    EXPECT_EQ(Roles(), List(1));
    EXPECT_TRUE(ann.Does("club/my/delete"));
    EXPECT_TRUE(ann.Get("club/my/roles").IsNull());
    EXPECT_TRUE(bob.Does("club/name/available", "Hoppers"));
}

TEST_F(Clubs, WhoeverAClubChangeTouchesHearsOfItOnce) {
    ASSERT_TRUE(Admit(bob) && Admit(cat));
    // Drops as many messages from the front as there were before, which works because new ones are
    // added at the end.
    const auto newsSince = [](const Player& player, const Json& before) {
        std::vector<Json> types = player.NotificationTypes().AsArray();
        types.erase(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(before.AsArray().size()));
        return Json(types);
    };
    // Taken after the admissions, so that the news of joining is not counted below.
    const Json ann0 = ann.NotificationTypes(), bob0 = bob.NotificationTypes(), cat0 = cat.NotificationTypes();

    EXPECT_TRUE(SetsRole(ann, bob, 2) && SetsRole(ann, bob, 2)); // the second changes nothing
    EXPECT_EQ(bob.Get("notifies/user").At("msgs").AsArray().back().At("params").At("role"), Json("an admin"));
    EXPECT_TRUE(bob.Does("club/my/member/kick", InClub(cat)));
    Player dan = NewPlayer();
    // Ann blocks Dan before he asks, so his request reaches only Bob. Cat's reaches both, which
    // makes one 708 for Ann and two for Bob.
    EXPECT_TRUE(ann.Does("followers/block", dan.id) && dan.Does("club/request/join", "Hoppers"));
    EXPECT_TRUE(cat.Does("club/request/join", "Hoppers"));
    EXPECT_TRUE(ann.Does("club/my/delete"));

    // Role 706, removed 705, dissolved 707, asked to join 708; nobody hears of what they did themselves, and a
    // manager who blocked the asker does not hear the asking.
    EXPECT_EQ(List(newsSince(ann, ann0), newsSince(bob, bob0), newsSince(cat, cat0)),
              List(List(708), List(706, 708, 708, 707), List(705)));
}

TEST_F(Clubs, AskingToJoinOnlyShowsThePlayerToTheManagers) {
    EXPECT_TRUE(bob.Does("club/request/join", "hoppers"));
    EXPECT_FALSE(bob.Does("club/request/join", "Nowhere"));
    EXPECT_FALSE(ann.Does("club/request/join", "Hoppers")) << "already in a club";
    // For a request the inviter is the asker himself; once Ann invites him, the entry names her
    // instead.
    EXPECT_EQ(Each(ann.Get("club/my/request/all"), "InviterUID"), List(bob.id));
    EXPECT_EQ(bob.Get("club/requests/my"), List()) << "a request is no invitation";
    EXPECT_FALSE(bob.Does("club/request/accept", InClub(bob))) << "nobody lets themselves in";

    EXPECT_TRUE(ann.Does("club/my/invite/player", bob.id));
    EXPECT_EQ(Each(bob.Get("club/requests/my"), "InviterUID"), List(ann.id));
    EXPECT_FALSE(ann.Does("club/my/invite/player", bob.id)) << "invited once";
    EXPECT_TRUE(bob.Does("club/request/accept", InClub(bob)));
    EXPECT_EQ(Roles(), List(1, 0));

    // A request that nobody wants is withdrawn like an invitation.
    EXPECT_TRUE(cat.Does("club/request/join", "Hoppers"));
    // Bob is in the club by now, but only as a plain member.
    EXPECT_FALSE(bob.Does("club/my/request/delete", InClub(cat)));
    EXPECT_TRUE(ann.Does("club/my/request/delete", InClub(cat)));
    EXPECT_EQ(ann.Get("club/my/request/all"), List());
}

} // namespace
} // namespace testing_support
