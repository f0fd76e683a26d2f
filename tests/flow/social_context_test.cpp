/*
 * Checks the social and profile-viewing contexts against the test server: which searches are asked
 * for again, how club rights follow the club, and what a visit does to the garage scene. The
 * fixture signs a player in and creates the social context that the first two tests use; the other
 * two make a ViewProfileContext of their own. Spoil alters the replies, and Requests tells what
 * was really sent.
 */
#include "flow/flow_test.h"
#include "game/garage/decor/customized_garage_controller.h"
#include "game/garage/my_garage_context.h"
#include "game/social/clubs/club_service.h"
#include "game/social/profiles/social_context.h"
#include "game/social/profiles/view_profile_context.h"

namespace game {
namespace {

class SocialScreens : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in"});
        social = Context().CreateSocialContext();
    }

    std::shared_ptr<SocialContext> social;
};

TEST_F(SocialScreens, OnlyAnAnsweredSearchIsServedAgain) {
    Await(Context().ChangeNicknameAsync("Ana.Low", {}));
    Spoil([](const std::string&) { return Server::Reply(500, ""); });
    EXPECT_FALSE(Await(social->SearchPlayersByNickname("ana", 0)));

    Spoil({});
    EXPECT_TRUE(Await(social->SearchPlayersByNickname("ana", 0)));
    EXPECT_TRUE(Await(social->SearchPlayersByNickname("ana", 0)));
    // Three searches, two requests: the failed one and the first one answered. A failure that was
    // kept would leave one request, an answer that wasn't kept would make three.
    EXPECT_THAT(Requests("search/nick"), testing::SizeIs(2));

    const auto underWay = social->SearchPlayersByNickname("nobody", 0);
    const auto repeated = social->SearchPlayersByNickname("nobody", 0);
    // The same search is still under way, so the repeat has to wait for its answer; handing back
    // an empty result now would look like "nobody found".
    EXPECT_FALSE(repeated.IsDone());
    Await(underWay);
    EXPECT_THAT(*Await(repeated), testing::IsEmpty());
}

TEST_F(SocialScreens, AnOwnerLosesTheRightsWithTheClub) {
    const auto refresh = [&] {
        Await(Context().GetPlayerProfile(true));
        return Await(social->TryLoadMyClub());
    };
    ASSERT_TRUE(Await(Services::Get<ClubService>()->CreateClub("Dukes")));
    EXPECT_TRUE(refresh());
    EXPECT_TRUE(social->CanInviteToClub(SocialProfile()));
    EXPECT_FALSE(social->CanRemoveFromClub(*Context().CurrentPlayerProfile()));

    ASSERT_TRUE(Await(Services::Get<MyClubService>()->DeleteClub()));
    EXPECT_FALSE(refresh());
    EXPECT_FALSE(social->CanIManageClubMembers());
}

TEST_F(SocialScreens, AVisitedGarageStandsInTheGarageStudioUntilTheProfileCloses) {
    GarageStudiosController& studios = Context().Provide<MyGarageContext>()->MyGarageStudios->StudiosController();
    const auto& garage = *SceneTree::Get().FindFirst<CustomizedGarageController>();
    Await(Context().Provide<MyGarageContext>()->MyCustomizedGarage->LoadMyGarage());
    // A studio other than GARAGE is set first, so that both the switch during a visit and the
    // return after it can be seen.
    Await(studios.EnableEnvironmentAsync(SceneEnvironment::BLUE_TUNING));
    const auto visit = [&](const UID& uid) {
        const auto view = std::make_shared<ViewProfileContext>(uid);
        Await(view->LoadProfile());
        Await(view->LoadVehicleList());
        Await(view->LoadCustomizedGarage());
        EXPECT_EQ(studios.CurrentStudio(), SceneEnvironment::GARAGE);
        EXPECT_FALSE(garage.myGarageController->currentGarageWrapper->IsActive()) << "the player's own garage shows";
        // The Ref turns false once its node is destroyed, which the frames after Dispose leave
        // time for.
        const Ref<Node> shown = garage.currentGarageWrapper;
        view->Dispose();
        player.RunFrames(60);
        EXPECT_FALSE(shown) << "the visited garage outlives the visit";
        EXPECT_EQ(studios.CurrentStudio(), SceneEnvironment::BLUE_TUNING);
        return view;
    };

    const UID me = Context().CurrentPlayerProfile()->uid;
    EXPECT_EQ(visit(me)->vehicleList.VehiclesCount(), 0);

    const auto unknown = visit(UID("nobody"));
    EXPECT_EQ(unknown->profile->uid, UID("nobody"));
    EXPECT_TRUE(unknown->profile->nick.empty());
    ForgiveErrors();
}

TEST_F(SocialScreens, AProfileSeenOutsideTheGarageTouchesNoScene) {
    Play({"include first-car", "include city"});
    const auto view = std::make_shared<ViewProfileContext>();
    view->WithProfile(Context().CurrentPlayerProfile());
    Await(view->LoadCustomizedGarage());
    view->Dispose();
    // The list needs no scene, so it loads even after Dispose; the missing controllers are only
    // logged.
    Await(view->LoadVehicleList());
    EXPECT_EQ(view->vehicleList.VehiclesCount(), 1);
    EXPECT_LOGGED_ERROR("Garage Controller was not found");
    EXPECT_LOGGED_ERROR("Garage Studio Controller was not found");
}

} // namespace
} // namespace game
