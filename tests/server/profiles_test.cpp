/*
 * Checks the server's rules for nicknames, avatars, search, presence, following, blocking and
 * notifications through the calls a game client makes. Usually one player acts and another looks,
 * because the two sides may be shown different things, as after a block. Pass stands in for real
 * waiting, so its place between the calls decides what they return. Notifications are compared as
 * lists of type numbers in order, which reveals a repeated message as well as a lacking one.
 */
#include "server/server_test.h"

namespace testing_support {
namespace {

using Profiles = ServerTest;

TEST_F(Profiles, ANicknameIsWellFormedUniqueAndChangedRarely) {
    EXPECT_EQ(ann.Post("profile/nickname/change", "Low.Rider_1"), Json("Low.Rider_1"));
    // Each name breaks one rule: taken already in another case, two characters long, a space, a
    // letter outside ASCII, and 25 characters. The availability check and the change itself must
    // agree on all of them.
    for (const char* nick : {"low.rider_1", "ab", "with space", "Añil", "a234567890123456789012345"}) {
        EXPECT_FALSE(bob.Does("profile/nickname/available", nick)) << nick;
        EXPECT_TRUE(bob.Post("profile/nickname/change", nick).IsNull()) << nick;
    }
    EXPECT_EQ(ann.Get("profile/nickname/change-available").At("CanChange"), Json(false));
    EXPECT_TRUE(ann.Post("profile/nickname/change", "Again").IsNull());
    // The name refused just above is accepted after seven days, so it was the waiting time that
    // stood in the way and not the name.
    Pass(std::chrono::days(7));
    EXPECT_EQ(ann.Post("profile/nickname/change", "Again"), Json("Again"));
}

TEST_F(Profiles, AreLoadedInOrderAndSearchedInPages) {
    EXPECT_TRUE(ann.Does("profile/avatar/change", "second"));
    EXPECT_FALSE(ann.Does("profile/avatar/change", "../first"));
    // The reply follows the order of the request: bob is repeated, and the unknown id is left out
    // instead of leaving a gap.
    EXPECT_EQ(Each(ann.Post("profiles/load/many", List(bob.id, ann.id, "nobody", bob.id)), "Avatar"),
              List("first", "second", "first"));
    EXPECT_EQ(ann.Post("getprofiles", List()).At("list"), List());

    for (int i = 0; i < 50; ++i)
        NewPlayer();
    const auto found = [&](const char* text, int from) {
        return ann.Post("profile/search/nick", Object{{"Query", text}, {"IndexFrom", from}}).AsArray().size();
    };
    // With ann and bob there are 52 players. The first page stops at 50, the page from 50 holds
    // the remaining 2 whatever the case of the text, and "%" is matched literally, not as a
    // wildcard.
    EXPECT_EQ(List(found("", 0), found("rIDER", 50), found("%", 0)), List(50, 2, 0));
}

TEST_F(Profiles, PresenceShowsForAsLongAsTheHeartBeats) {
    const auto state = [&] { return bob.Post("profile/other", ann.id).At("presence").At("state"); };
    ann.Does("player/heartbeat");
    EXPECT_EQ(state(), Json(6));
    EXPECT_TRUE(ann.Does("player/rich-presence", R"({"uid":null,"state":7,"details":"Offline City"})"_json));
    // The refused state must leave the accepted 7 in place, which the next check reads back.
    EXPECT_FALSE(ann.Does("player/rich-presence", R"({"uid":null,"state":12})"_json));
    EXPECT_EQ(state(), Json(7));
    EXPECT_TRUE(bob.Get("players/online").Find(ann.id));
    // Bob sees ann online, but the list ann gets leaves out ann herself.
    EXPECT_EQ(ann.Get("players/online"), Json(Object()));

    // No heartbeat comes from ann in these 91 seconds, so she falls to state 5 and out of the
    // online list.
    Pass(91s);
    EXPECT_EQ(List(state(), bob.Post("profile/other", ann.id).At("isOnline")), List(5, false));
    EXPECT_EQ(bob.Get("players/online"), Json(Object()));
}

TEST_F(Profiles, FollowingShowsOnBothSidesAndBlockingOnOne) {
    ann.Post("profile/nickname/change", "Ann");
    EXPECT_TRUE(ann.Does("followers/follow", bob.id));
    // Following again succeeds but changes nothing: the list below holds bob once.
    EXPECT_TRUE(ann.Does("followers/follow", bob.id));
    EXPECT_FALSE(ann.Does("followers/follow", ann.id));
    EXPECT_FALSE(ann.Does("followers/follow", "nobody"));
    EXPECT_EQ(ann.Get("followers/load/my").At("following"), List(bob.id));
    const Json news = bob.Get("notifies/user");
    // A new player already has one message, so a last id of 2 means that the two follow calls
    // produced a single one.
    EXPECT_EQ(List(news.At("lastMsgID"), news.At("msgs").AsArray().back().At("msg")), List(2, "Ann follows you"));

    EXPECT_TRUE(bob.Does("followers/block", ann.id));
    // Ann, who is blocked, gets an empty blocked list from bob's page, while bob's own view names
    // her. The block has also ended her follow on both sides.
    const Json bobs = ann.Post("followers/load", Object{{"uid", bob.id}, {"lastmod", "0001-01-01T00:00:00Z"}});
    EXPECT_EQ(List(bobs.At("followers"), bobs.At("blocked")), List(List(), List()));
    EXPECT_EQ(bob.Get("followers/load/my").At("blocked"), List(ann.id));
    EXPECT_EQ(ann.Get("followers/load/my").At("following"), List());

    // Unblocking does not bring the old follow back; ann has to follow anew.
    bob.Does("followers/unblock", ann.id);
    const Json after = bob.Post("followers/v2/load", bob.id);
    EXPECT_EQ(List(after.At("followers"), after.At("blocked")), List(List(), List()));
    EXPECT_TRUE(ann.Does("followers/follow", bob.id));
}

TEST_F(Profiles, AFollowAndALikeEachTellTheOwnerOnceHoweverOftenTheyAreTakenBack) {
    const std::string bobsCar = bob.Buy(CheapCar());
    const Json before = bob.NotificationTypes();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(ann.Does("followers/follow", bob.id) && ann.Does("vehicles/like", bobsCar));
        // Liking is a toggle on one path, so the second call takes the like back and still answers
        // true.
        ASSERT_TRUE(ann.Does("followers/unfollow", bob.id) && ann.Does("vehicles/like", bobsCar));
    }
    Json expected = before;
    // Two rounds add one 400 for the follow and one 801 for the like, in the order of the first
    // round.
    expected.AsArray().insert(expected.AsArray().end(), {Json(400), Json(801)});
    EXPECT_EQ(bob.NotificationTypes(), expected);
    EXPECT_EQ(ann.NotificationTypes(), List(1)); // nothing tells the one who did it

    // Another player's like is news of its own.
    const Player cat = NewPlayer();
    ASSERT_TRUE(cat.Does("vehicles/like", bobsCar));
    expected.AsArray().emplace_back(801);
    EXPECT_EQ(bob.NotificationTypes(), expected);
}

TEST_F(Profiles, ABlockedPlayerNeitherFollowsLikesInvitesNorTells) {
    const Player cat = NewPlayer();
    const std::string bobsCar = bob.Buy(CheapCar());
    ASSERT_TRUE(ann.Does("vehicles/like", bobsCar));
    // The like and the invitation are made before the block, so that the test can see what becomes
    // of them.
    ASSERT_TRUE(ann.Does("club/create", "Sliders") && ann.Does("club/my/invite/player", bob.id));

    EXPECT_TRUE(bob.Does("followers/block", ann.id));
    // Blocking withdraws the invitation that was still open.
    EXPECT_EQ(bob.Get("club/requests/my"), List());
    EXPECT_FALSE(ann.Does("club/my/invite/player", bob.id));
    EXPECT_FALSE(ann.Does("followers/follow", bob.id));
    EXPECT_TRUE(ann.Does("vehicles/like", bobsCar)); // a star may still be taken back
    EXPECT_FALSE(ann.Does("vehicles/like", bobsCar));
    EXPECT_EQ(bob.Post("vehicles/preview", bobsCar).At("likes"), Json(0));

    // Bob's club hears that Ann came and went; Bob does not.
    ASSERT_TRUE(cat.Does("club/create", "Hoppers") && cat.Does("club/my/invite/player", bob.id) &&
                bob.Does("club/request/accept", Object{{"ClubName", "Hoppers"}}));
    // Taken after bob has joined the club, so that his own joining does not count as a change.
    const Json bobsNews = bob.NotificationTypes();
    ASSERT_TRUE(ann.Does("club/my/leave") && cat.Does("club/my/invite/player", ann.id));
    EXPECT_TRUE(ann.Does("club/request/accept", Object{{"ClubName", "Hoppers"}}) && ann.Does("club/my/leave"));
    EXPECT_EQ(cat.NotificationTypes(), List(1, 700, 704, 704, 703));
    EXPECT_EQ(bob.NotificationTypes(), bobsNews);
}

} // namespace
} // namespace testing_support
