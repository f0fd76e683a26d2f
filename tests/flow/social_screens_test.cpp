#include "engine/assets/image.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "flow/flow_test.h"
#include "game/social/followers/screens/followers_widget.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/social/profiles/screens/social_profile_dialog.h"
#include "game/social/profiles/screens/user_profile_dialog.h"
#include "game/world/cameras/icons_camera.h"

namespace game {
namespace {

/// A page of the nickname search as the server would send it, with the first `deleted` of them deleted.
std::string SearchPage(int count, int deleted = 0) {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += fmt::format(R"({}{{"Nick":"Player{}","Club":"","IsDeleted":{},"Avatar":"","UID":"u{}",)"
                            R"("isOnline":false,"likedVehicles":[],"presence":{{"uid":null,"state":0}}}})",
                            i ? "," : "", i, i < deleted, i);
    return "[" + list + "]";
}

bool Holds(const std::string& request, std::string_view text) {
    return request.find(text) != request.npos;
}

class SocialScreenFlow : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in", "include first-car"});
        social = Context().CreateSocialContext();
    }

    std::vector<Ref<SearchNickItemView>> Rows() {
        player.RunFrames(2); // what was removed goes at the end of a frame
        return UI().GetOpenedDialog<SearchUsersDialog>()->content->GetComponentsInChildren<SearchNickItemView>();
    }

    std::shared_ptr<SocialContext> social;
};

TEST_F(SocialScreenFlow, AFullPageOffersTheNextAndAFailedPageKeepsThePlace) {
    struct Case {
        int received;
        int deleted;
        bool offersMore;
    };
    const Ref<SearchUsersDialog> search = UI().Open<SearchUsersDialog>(social);
    for (const auto [received, deleted, offersMore] : {Case{50, 3, true}, Case{49, 0, false}, Case{51, 0, false}}) {
        Spoil([=](const std::string& request) -> std::optional<std::string> {
            if (Holds(request, "search/nick"))
                return Server::Reply(200, SearchPage(received, deleted));
            return {};
        });
        Await(search->Search(fmt::format("Player{}", received), 0)); // each a search of its own, and none kept
        const auto rows = Rows();
        const auto next = std::ranges::count_if(rows, [](const auto& row) { return row->nextResults; });
        EXPECT_EQ(std::ssize(rows), received - deleted + next) << received;
        EXPECT_EQ(next, offersMore ? 1 : 0) << received;
    }

    // The next page is asked for from 50; when it fails the place stays, so that the press can be made again.
    Spoil([](const std::string& request) -> std::optional<std::string> {
        if (Holds(request, "search/nick"))
            return Server::Reply(200, SearchPage(50));
        return {};
    });
    search->serchInput->SetText("Paged");
    search->Search();
    Play({"wait 1"});
    Spoil([](const std::string& request) -> std::optional<std::string> {
        if (Holds(request, "search/nick"))
            return Server::Reply(500, "");
        return {};
    });
    search->LoadNextResults();
    Play({"wait 1"});
    EXPECT_EQ(search->counterResults, 0);
    EXPECT_THAT(Requests("search/nick").back(), testing::HasSubstr(R"("IndexFrom":50)"));
    EXPECT_EQ(std::ssize(Rows()), 51) << "a failed page takes the rows away";

    Spoil({});
    search->LoadNextResults();
    Play({"wait 1"});
    EXPECT_EQ(search->counterResults, 50);
    EXPECT_THAT(Requests("search/nick").back(), testing::HasSubstr(R"("IndexFrom":50)"));
    ForgiveErrors();
}

TEST_F(SocialScreenFlow, AnotherPlayersListsThatFailToLoadTakeTheSpinnerAway) {
    Spoil([](const std::string& request) -> std::optional<std::string> {
        if (Holds(request, "followers/load"))
            return Server::Reply(500, "");
        return {};
    });
    const Ref<SocialProfileDialog> dialog = UI().OpenSingle<SocialProfileDialog>(
        social, std::static_pointer_cast<SocialProfile>(Context().currentPlayerProfile));
    Play({"wait 2"});
    EXPECT_FALSE(dialog->followersWidget->LoadingPanel->IsActive());
    EXPECT_FALSE(dialog->loadingPanel->IsActive());
    dialog->followersWidget->OpenTabFollowers();
    EXPECT_FALSE(dialog->followersWidget->FollowersWindow->IsActive()) << "a window over no lists";
    ForgiveErrors();
}

TEST_F(SocialScreenFlow, OnlyAPlainVinNamesACachedPicture) {
    const Path folder = IconsCamera::SocialProfilesCarsIconsDirPath();
    std::filesystem::create_directories(folder);
    const Bytes picture = Image(IVec2(4, 4), colors::white).ToPng();
    WriteFile(folder / "PLAIN_1.png", picture, FileKind::Replaceable);
    WriteFile(folder.parent_path() / "outside.png", picture, FileKind::Replaceable);

    EXPECT_TRUE(CarsLoaderView::GetSocialPreviewCarSprite("PLAIN_1"));
    for (const char* vin : {"../outside", "..", "", "a/../../outside", "/etc/passwd", "MISSING"})
        EXPECT_FALSE(CarsLoaderView::GetSocialPreviewCarSprite(vin)) << vin;
}

TEST_F(SocialScreenFlow, ANicknameIsThreeToTheLimitOfLettersDigitsDotsAndUnderscores) {
    struct Case {
        std::string name;
        std::string error;
    };
    for (const auto& [name, error] : {
             Case{"Ab", "Too short name, need more then 3 symbols"},
             Case{"Abc", ""},
             Case{"a.b_C9", ""},
             Case{"with blank", "You can only use Latin characters and numbers, dot and underscore"},
             Case{"hy-phen", "You can only use Latin characters and numbers, dot and underscore"},
             Case{"ÄÖÜabc", "You can only use Latin characters and numbers, dot and underscore"},
             Case{std::string(24, 'x'), ""},
             Case{std::string(25, 'x'), "Reached symbols limit, need less then 24 symbols"},
         })
        EXPECT_EQ(ChangeNicknamePopUpDialog::ValidateNickname(name, 24), error) << name;
}

TEST_F(SocialScreenFlow, ARefusedFollowFromTheToggleShowsAsRefused) {
    const UID other = Context().currentPlayerProfile->uid;
    StartAfresh();
    Play({"include sign-in", "include first-car"});
    social = Context().CreateSocialContext();
    Spoil([](const std::string& request) -> std::optional<std::string> {
        if (Holds(request, "followers/follow"))
            return Server::Reply(500, "");
        return {};
    });
    const Ref<SocialProfileDialog> dialog = UI().OpenSingle<SocialProfileDialog>(social, other);
    Play({"wait 2"});
    const Ref<UIFollowUnfollowButton> toggle = dialog->followersWidget->followUnfollowButton;
    ASSERT_TRUE(toggle->FollowButton->IsActive());
    toggle->OnClick();
    EXPECT_TRUE(toggle->UnfollowButton->IsActive()) << "the request shows at once";
    Play({"wait 1"});
    EXPECT_TRUE(toggle->FollowButton->IsActive());
    EXPECT_FALSE(Services::GetI<IFollowersService>()->Data()->IsFollowedFromMe(other));
    ForgiveErrors();
}

} // namespace
} // namespace game
