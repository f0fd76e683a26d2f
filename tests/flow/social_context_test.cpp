#include "flow/flow_test.h"
#include "game/social/clubs/club_service.h"
#include "game/social/profiles/social_context.h"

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
    EXPECT_THAT(Requests("search/nick"), testing::SizeIs(2));

    const auto underWay = social->SearchPlayersByNickname("nobody", 0);
    const auto repeated = social->SearchPlayersByNickname("nobody", 0);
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
    EXPECT_FALSE(social->CanRemoveFromClub(*Context().currentPlayerProfile));

    ASSERT_TRUE(Await(Services::Get<MyClubService>()->DeleteClub()));
    EXPECT_FALSE(refresh());
    EXPECT_FALSE(social->CanIManageClubMembers());
}

} // namespace
} // namespace game
