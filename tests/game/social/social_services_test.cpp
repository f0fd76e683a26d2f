/*
 * Runs the social services against a server through whole stories: editing a profile, following
 * and blocking, and the life of a club. One client plays all the players in turn, and Become
 * switches it from one to the next. Later steps build on what earlier players left on the server,
 * so the order of the steps matters.
 */
#include "game/api/status/rich_presence_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/social/clubs/club_service.h"
#include "game/social/followers/followers_service.h"
#include "game/social/notifications/notifications_service.h"
#include "game/social/profiles/owner_social_profile_service.h"
#include "support/api_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class SocialServices : public testing_support::ApiTest {
protected:
    // Signs in first, because GetMyProfile answers for whoever is signed in. The current uid is
    // then set from that answer, so that code asking who is playing sees the new player.
    UID Become(const std::string& player) {
        SignInAs(player);
        CurrentPlayerProvider::SetUID(Await(social->GetMyProfile())->uid);
        return CurrentPlayerProvider::uid;
    }

    const std::shared_ptr<SocialService> social =
        Services::Register(std::make_shared<SocialService>(std::make_shared<LinearLevelCalculator>(1000)));
};

TEST_F(SocialServices, AProfileIsEditedFoundAndDeleted) {
    const UID ana = Become("ana");
    EXPECT_TRUE(Await(social->IsNicknameAvailable("Ana.Low")) && Await(social->ChangeAvatar("avatar_2")));
    EXPECT_TRUE(Await(social->CheckLastChangeNicknameDate())->canChange);
    // An empty answer would mean that the name was not changed.
    EXPECT_NE(Await(social->ChangeNickname("Ana.Low")), "");
    // The game and the server each declare the cool-down, so every key of it is read here from the server's reply.
    const auto coolDown = Await(social->CheckLastChangeNicknameDate());
    EXPECT_FALSE(coolDown->canChange);
    EXPECT_NE(coolDown->message, "");
    const TimeSpan wait = coolDown->timeToChange - coolDown->serverTime; // the clock runs on between the calls
    // The wait has just begun, so it is seven days less the moment between the calls, for which a
    // minute is allowed.
    EXPECT_TRUE(wait <= std::chrono::days(7) && wait > std::chrono::days(7) - std::chrono::minutes(1));
    EXPECT_EQ(Await(social->GetMyProfile())->Level(), 1);
    // Ana's heartbeat and status have to reach the server before Bo signs in, as he looks for her
    // among the online players below.
    social->StartHeartbeat(30);
    Service<RichPresenceService>().SetMyStatusInSinglePlay();
    RunFrames(2);

    Become("bo");
    EXPECT_EQ(Await(social->SearchNick("ana.", 0))->at(0)->avatar, "avatar_2");
    EXPECT_EQ(ToFriendlyString(Await(social->GetOnlinePlayersList())->at(0)->presence),
              "Playing: The City Free ride: Offline City");
    const auto owners = Await(std::make_shared<OwnerSocialProfileService>(social)->GetProfiles({{ana, "deal"}}));
    EXPECT_EQ(owners.at(0).nick + owners.at(0).transactionID, "Ana.Lowdeal");

    // Taken before the switch to Ana, which overwrites it. The deleted profile can still be loaded
    // by this uid and says that it is deleted.
    const UID bo = CurrentPlayerProvider::uid;
    EXPECT_TRUE(Await(social->DeleteAccount()));
    Become("ana");
    EXPECT_TRUE(Await(LoadProfile(bo))->isDeleted);
}

TEST_F(SocialServices, FollowingShowsAtOnceCountsOnceAndIsTakenBackWhenRefused) {
    const UID ana = Become("ana");
    const UID bo = Become("bo");
    const auto followers = std::make_shared<FollowersService>();
    Services::RegisterService<IFollowersService>(followers);
    const auto mine = Await(followers->LoadMy());

    // Not awaited yet: following oneself shows at once, and the server's refusal then takes it
    // back. The check of the whole list below proves that it is gone.
    const Task<bool> ownself = Follow(bo);
    EXPECT_TRUE(mine->IsFollowedFromMe(bo));
    EXPECT_FALSE(Await(ownself));
    // Following and blocking are each done twice, and the lists must still hold Ana once, here and
    // on the server.
    Await(Follow(ana));
    Await(Follow(ana));
    Await(followers->BlockUser(ana));
    Await(followers->BlockUser(ana));
    EXPECT_THAT(mine->following, ElementsAre(ana));
    EXPECT_THAT(mine->blocked, ElementsAre(ana));
    EXPECT_THAT(Await(followers->LoadAsync(bo))->blocked, ElementsAre(ana));
    EXPECT_THAT(Await(Service<FollowersOtherService>().LoadAsync(ana))->followers, ElementsAre(bo));
    EXPECT_EQ(Await(followers->LoadFollowingProfilesAsync()).list.size(), 1u);

    // A wrong token makes the next load fail, which gives an empty list. With the right one back,
    // the same call must ask again.
    const auto token = std::exchange(client->bearerToken, "forged");
    EXPECT_TRUE(Await(mine->LoadFollowingProfiles()).list.empty());
    client->bearerToken = token;
    EXPECT_EQ(Await(mine->LoadFollowingProfiles()).list.size(), 1u) << "the failure was cached";

    Await(followers->UnblockUser(ana));
    EXPECT_TRUE(Await(Unfollow(ana)) && !followers->IsBlocked(ana) && mine->following.empty());
}

TEST_F(SocialServices, AClubIsFoundedJoinedRunAndLeft) {
    ClubService& clubs = Service<ClubService>();
    MyClubService& myClub = Service<MyClubService>();
    // Each player signs in once to get a uid for the invitations. Ana comes last, as she founds
    // the club.
    const UID bo = Become("bo");
    const UID cy = Become("cy");
    const UID ana = Become("ana");
    // CheckClubNameIsBusy answers true here for a name that can still be taken, as the club is
    // founded under it right after.
    EXPECT_TRUE(Await(clubs.CheckClubNameIsBusy("Lows")) && Await(clubs.CreateClub("Lows")));
    EXPECT_TRUE(Await(myClub.ChangeDescription("Slow too")) && Await(myClub.InviteToTheClub(cy)));
    // Withdraws Cy's invitation, the only one so far, so that the next line can send him a new
    // one.
    EXPECT_TRUE(Await(myClub.DeleteClubRequest(Await(myClub.GetClubRequestsAdmin())->at(0))));
    EXPECT_TRUE(Await(myClub.InviteToTheClub(bo)) && Await(myClub.InviteToTheClub(cy)));

    Become("cy");
    EXPECT_TRUE(Await(clubs.RejectRequest(Await(clubs.GetIncomingClubRequests())->at(0))));
    EXPECT_FALSE(Await(myClub.GetMyClubRoles()));
    Become("bo");
    EXPECT_TRUE(Await(clubs.ConfirmClubRequest(Await(clubs.GetIncomingClubRequests())->at(0))));
    EXPECT_EQ(Await(clubs.SearchClubAsync("Low", 0))->at(0).members, 2);
    const auto club = Await(clubs.GetClubByName("Lows"));
    EXPECT_TRUE(club->IsOwner(ana) && club->members.at(1).isCurrentPlayer && club->members.at(0).profile->HasClub());

    // The templates must be loaded before the messages are read, as the texts are made from them.
    // A "%" left over would be a gap that nothing filled.
    Await(Service<NotificationsService>().LoadMessageTemplates());
    EXPECT_THAT(Await(Service<NotificationsService>().GetAll()).msgs.back().message,
                testing::AllOf(testing::HasSubstr("Lows"), testing::Not(testing::HasSubstr("%"))));

    Become("ana");
    // Bo is the only other member, so the random choice can fall on nobody else.
    EXPECT_TRUE(Await(myClub.SetMemberRole({{bo, ClubMemberRole::ADMIN}})) && Await(myClub.SetRandomClubOwner("Lows")));
    // The old owner stays on as an admin, whom nobody kicks before making them a plain member again.
    Become("bo");
    EXPECT_FALSE(Await(myClub.RemoveMemberFromClub(ana, "Lows")));
    EXPECT_TRUE(Await(myClub.SetMemberRole({{ana, ClubMemberRole::MEMBER}})));
    EXPECT_TRUE(Await(myClub.RemoveMemberFromClub(ana, "Lows")) && Await(myClub.DeleteClub()));
    // The club is already deleted, and leaving it now must not add a report either.
    Await(myClub.LeaveClub());
    EXPECT_THAT(reports, ElementsAre());
}

} // namespace
} // namespace game
