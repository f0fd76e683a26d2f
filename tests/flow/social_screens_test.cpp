#include "engine/assets/image.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "flow/flow_test.h"
#include "game/api/wallet/currency_service.h"
#include "game/events/stats/screens/statistics_widget.h"
#include "game/events/stats/stats_service.h"
#include "game/multiplayer/backend/backend_connection_service.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"
#include "game/multiplayer/leaderboards/screens/time_leaderboard_widget.h"
#include "game/social/followers/screens/followers_widget.h"
#include "game/social/profiles/owner_social_profile_service.h"
#include "game/social/profiles/screens/change_avatar_dialog.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/social/profiles/screens/social_profile_dialog.h"
#include "game/social/profiles/screens/user_profile_dialog.h"
#include "game/vehicle/car/icons_camera.h"

namespace game {
namespace {

/// A page of the nickname search as the server would send it, with the first `deleted` of them deleted.
std::string SearchPage(int count, int deleted = 0) {
    // Nicks and uids count up from Player0 and u0, and the doubled braces are how fmt writes a
    // literal one. With a count of 50 and 3 deleted, Player0 to Player2 carry IsDeleted true.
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

    // Collects the rows of the open search dialog. The row that offers the next page is the same
    // type of view with nextResults set, so it is counted among them.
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
    // A page of fifty is a full one, and it is judged by what was received, before deleted players
    // are dropped: 50 with 3 deleted gives 47 players and the next-page row, 48 in all. With 49 or
    // 51 received there is no such row, so only exactly fifty offers more.
    for (const auto [received, deleted, offersMore] : {Case{50, 3, true}, Case{49, 0, false}, Case{51, 0, false}}) {
        // An empty optional lets a request go on to the server, so only the search itself gets the
        // made-up page.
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
    // Search() is given no text here, so the field has to be filled before it is called.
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
    // The place moves on only when a page has arrived. The failed request asked from 50 but leaves
    // the counter at 0, so the next press asks from 50 again, and only that success sets it to 50.
    EXPECT_EQ(search->counterResults, 0);
    EXPECT_THAT(Requests("search/nick").back(), testing::HasSubstr(R"("IndexFrom":50)"));
    // Fifty players and the next-page row, which has to stay for the press to be made again.
    EXPECT_EQ(std::ssize(Rows()), 51) << "a failed page takes the rows away";

    Spoil({});
    search->LoadNextResults();
    Play({"wait 1"});
    EXPECT_EQ(search->counterResults, 50);
    EXPECT_THAT(Requests("search/nick").back(), testing::HasSubstr(R"("IndexFrom":50)"));
    ForgiveErrors();
}

TEST_F(SocialScreenFlow, AnotherPlayersListsThatFailToLoadTakeTheSpinnerAway) {
    // Only the followers request fails, so the dialog opens as usual and the widget alone has to
    // end a load that brought nothing.
    Spoil([](const std::string& request) -> std::optional<std::string> {
        if (Holds(request, "followers/load"))
            return Server::Reply(500, "");
        return {};
    });
    const Ref<SocialProfileDialog> dialog = UI().OpenSingle<SocialProfileDialog>(
        social, std::static_pointer_cast<SocialProfile>(Context().CurrentPlayerProfile()));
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
    // This picture really exists one folder up, so a name such as "../outside" would find it if it
    // were simply joined to the folder. Without the file the lookup would come back empty for want
    // of a picture, and the test would prove nothing.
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
    // An empty error means that the name is accepted. Lengths 3 and 24 pass while 2 and 25 fail,
    // so both ends belong to the range. The names with a blank, a hyphen or umlauts are of a
    // fitting length, so they can fail on their characters alone.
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

TEST_F(SocialScreenFlow, ARenameGoesOnToTheBackendSessionThatChatLinesAreSentUnder) {
    // Taken once and read again after the rename, which relies on Session() giving access to the
    // live session and not to a copy.
    const std::optional<BackendSession>& session = Services::Get<BackendConnectionService>()->Session();
    ASSERT_TRUE(session);
    // The rename goes through the dialogs, with no new sign-in between, so the session can only
    // have learnt the name from the rename itself.
    Play({"click #Profile", "click \"Change nickname\"", "click \"New nickname\"", "type \"Ren.Amed\"",
          "click \"Check\"", "expect \"Nickname is Available, you can use it.\"", "click \"Change\"",
          "expect-no \"SYMBOLS:\""});
    EXPECT_EQ(session->username, "Ren.Amed");
}

TEST_F(SocialScreenFlow, ARefusedFollowFromTheToggleShowsAsRefused) {
    // The uid is kept before StartAfresh, because a new player signs in after it and the first one
    // then counts as somebody else. The social context is made again for the same reason: the one
    // from SetUp belongs to the player before.
    const UID other = Context().CurrentPlayerProfile()->uid;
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
    // The click switched the button before any answer came, so the refusal has to undo that in
    // both places: on the button and in the data of the followers service.
    EXPECT_TRUE(toggle->FollowButton->IsActive());
    EXPECT_FALSE(Services::GetI<IFollowersService>()->Data()->IsFollowedFromMe(other));
    ForgiveErrors();
}

TEST_F(SocialScreenFlow, AChatLineOpensTheProfileOfAnotherWriterButNotOnesOwn) {
    const UID other = Context().CurrentPlayerProfile()->uid;
    StartAfresh();
    Play({"include sign-in", "include first-car"});
    // A line on a bare node will do, since OpenSender goes by senderId and needs no chat dialog
    // around it.
    ChatLineView& line = Node::Create("Line").AddComponent<ChatLineView>();
    line.senderId = Context().CurrentPlayerProfile()->uid;
    line.OpenSender();
    EXPECT_FALSE(UI().GetOpenedDialog<SocialProfileDialog>()) << "one's own line";
    line.senderId = other;
    line.OpenSender();
    Play({"wait 2"});
    EXPECT_TRUE(UI().GetOpenedDialog<SocialProfileDialog>()) << "another player's line";
}

TEST_F(SocialScreenFlow, TheStatisticsShowThePlayersCarsAndContestsCountersInTabsOfTheirOwn) {
    // The car in the garage has its counters shown too; the page settles before the test draws its own.
    Play({"click #Profile", "expect \"Contests\"", "wait 1"});
    const Ref<UIStatisticsWidget> statistics = UI().GetOpenedDialog<UserProfileDialog>()->statistics;
    // Gathers the labels under one tab's content as plain text. A counter reads as its title, a
    // colon and its value, so the title "Gold spent" with 12 gives "Gold spent: 12".
    const auto shown = [](const Ref<Node>& content) {
        std::vector<std::string> lines;
        for (const auto& text : content->GetComponentsInChildren<UiText>())
            lines.push_back(text->PlainText());
        return lines;
    };
    const auto stat = [](Stats::ID id, const char* title, int value) {
        return StatView{.stat = {.stat = id, .title = title}, .value = value};
    };
    const auto own = std::make_shared<PlayerStatsProvider>();
    own->statsView = {stat(Stats::ID::PlayerGoldSpent, "Gold spent", 12)};
    // One provider feeds two tabs: the events won and played go under Contests, while the distance
    // driven stays under Car. The three counters are mixed here so that the sorting shows.
    const auto car = std::make_shared<VehiclesStatsProvider>();
    car->statsView = {stat(Stats::ID::VehicleDrivenDistance, "Distance driven", 40),
                      stat(Stats::ID::VehicleEventsWin, "Events won", 3),
                      stat(Stats::ID::VehiclePlayedEvents, "Events played", 5)};

    statistics->Init(own, car);
    player.RunFrames(2); // what was removed goes at the end of a frame
    EXPECT_EQ(shown(statistics->playerStatisticsWidget->content), std::vector<std::string>{"Gold spent: 12"});
    Play({"click \"Contests\""});
    EXPECT_EQ(shown(statistics->eventsStatisticsWidget->content),
              (std::vector<std::string>{"Events won: 3", "Events played: 5"}));
    EXPECT_FALSE(statistics->playerStatisticsWidget->GetNode().IsActive());
    Play({"click \"Car\""});
    EXPECT_EQ(shown(statistics->vehicleStatisticsWidget->content), std::vector<std::string>{"Distance driven: 40"});

    // A car's own history has no player tab, and a new car's counters replace the old ones.
    const auto other = std::make_shared<VehiclesStatsProvider>();
    other->statsView = {stat(Stats::ID::VehiclePlayedTime, "Time at the wheel", 7)};
    // The null provider takes the player tab away. The only counter left is a time at the wheel,
    // which belongs to the car tab, so Contests has nothing to show and loses its button too. The
    // car tab stays open and must hold just the new line, without "Distance driven: 40".
    statistics->Init(nullptr, other);
    EXPECT_FALSE(statistics->playerStaticticsButton->GetNode().IsActive());
    EXPECT_FALSE(statistics->eventsStaticticsButton->GetNode().IsActive()) << "a tab with nothing to show";
    EXPECT_TRUE(statistics->vehicleStatisticsWidget->GetNode().IsActive());
    player.RunFrames(2);
    EXPECT_EQ(shown(statistics->vehicleStatisticsWidget->content), std::vector<std::string>{"Time at the wheel: 7"});
}

/// A board of a hundred others, with the player's own record at `ownRank`: among them, or below them.
class StandInBoards final : public LeaderboardService {
public:
    // The base gets null for both of its parts, which is enough because the override below answers
    // without using them.
    explicit StandInBoards(int64_t ownRank) : LeaderboardService(nullptr, nullptr), ownRank(ownRank) {}

    // Notes the request and answers without awaiting anything, so the board is there as soon as it
    // is asked for.
    Task<std::optional<LeaderboardResults>> TryGetMyLeaderboardRecords(LeaderboardConfig config) override {
        asked.push_back(config);
        const auto me = std::static_pointer_cast<SocialProfile>(Container::Get<GameContext>()->CurrentPlayerProfile());
        // A row is the player's own when it holds the very profile object that the game context
        // has, not one that merely looks alike. Scores are a thousand times the rank, so rank 7
        // scores 7000.
        const auto row = [&](int64_t rank, std::shared_ptr<SocialProfile> profile) {
            const bool mine = profile == me;
            return LeaderboardRecord({.ownerId = profile->uid, .score = 1000 * rank, .rank = rank}, std::move(profile),
                                     mine);
        };
        LeaderboardResults results;
        // For rank 7 the player's record takes the seventh place here and appears a second time in
        // ownerRecords. For rank 150 the loop never reaches it, so ownerRecords is the only place
        // where the widget can find it.
        for (int64_t rank = 1; rank <= topRecords; ++rank) {
            auto other = std::make_shared<SocialProfile>();
            other->uid = UID(fmt::format("other{}", rank));
            other->nick = fmt::format("Other{}", rank);
            results.records.push_back(row(rank, rank == ownRank ? me : other));
        }
        results.ownerRecords.push_back(row(ownRank, me));
        co_return results;
    }

    int64_t ownRank;
    // The configs in the order they were asked for, so that the test can check both the number of
    // requests and the board meant.
    std::vector<LeaderboardConfig> asked;
};

TEST_F(SocialScreenFlow, TheOwnProfileShowsAnEventsBoardWithTheOwnRowEvenBelowTheTop) {
    for (const int64_t ownRank : {150, 7}) {
        const auto boards = std::make_shared<StandInBoards>(ownRank);
        Services::Register<LeaderboardService>(boards);
        Play({"click #Profile", "click \"Events\"", "click \"Harbour Road Run\"", "expect \"World best\""});
        ASSERT_EQ(boards->asked.size(), 1u);
        EXPECT_EQ(boards->asked[0].leaderboardID, "checkpoint-harbour-road");
        EXPECT_EQ(boards->asked[0].format, LeaderboardConfig::Format::Time) << "a race keeps times";

        const Ref<UserProfileDialog> profile = UI().GetOpenedDialog<UserProfileDialog>();
        const auto rows = profile->leaderboardWidget->content->GetComponentsInChildren<LeaderboardWidgetItemView>();
        // The whole list of marked ranks is compared, so a second marked row fails the test just
        // as a missing one does.
        std::vector<std::string> marked;
        for (const auto& row : rows)
            if (row->selection->IsActive())
                marked.push_back(row->rankText->GetText());
        EXPECT_EQ(marked, std::vector{std::to_string(ownRank)});
        // Rank 150 gives the hundred top rows and the own one added last, 101 in all. Rank 7 is
        // already among the hundred, so nothing is added and the last row stays at 100.
        EXPECT_EQ(rows.size(), ownRank > LeaderboardService::topRecords ? 101u : 100u) << ownRank;
        EXPECT_EQ(rows.back()->rankText->GetText(), ownRank > LeaderboardService::topRecords ? "150" : "100");

        // The back key first puts the board away, and then leaves the profile.
        Play({"key Escape"});
        EXPECT_FALSE(profile->leaderboardWidget->GetNode().IsActive());
        EXPECT_TRUE(profile);
        Play({"key Escape", "expect-state Garage"});
        Services::UnRegister<LeaderboardService>();
    }
}

TEST_F(SocialScreenFlow, TheOwnProfileShowsTheLevelThatTheWalletCarries) {
    // A level that no reckoning from the experience would give.
    Spoil([](const std::string& request) -> std::optional<std::string> {
        // The blank after the path marks its end in the request line, so a longer path that starts
        // the same way isn't caught.
        return Holds(request, "/currency/my ")
                   ? std::optional(Server::Reply(200, R"({"wallets":{"Money":500,"Gold":20,"XP":0,"LVL":7}})"))
                   : std::nullopt;
    });
    // Fetches the wallet again under the altered reply, so that its level is in place before the
    // profile opens.
    Await(Services::Get<CurrencyService>()->Get());
    Play({"click #Profile", "expect \"LEVEL 7\""});
}

TEST_F(SocialScreenFlow, ThePickerOffersTheShippedPicturesAndTheServerKeepsTheChoice) {
    Play({"click #Profile", "click \"Change picture\""});
    const Ref<ChangeAvatarDialog> picker = UI().GetOpenedDialog<ChangeAvatarDialog>();
    const auto views = picker->content->GetComponentsInChildren<ChangeAvatarView>();
    ASSERT_EQ(views.size(), 12u);
    EXPECT_TRUE(views.front()->currentMark->IsActive()) << "a new player has the first";
    // Counted over all the views, since looking at the first alone would miss a second mark.
    EXPECT_EQ(std::ranges::count_if(views, [](const auto& view) { return view->currentMark->IsActive(); }), 1);

    Play({"click #avatar_7", "expect \"Avatar changed.\"", "click \"OK\""});
    EXPECT_FALSE(UI().GetOpenedDialog<ChangeAvatarDialog>());
    EXPECT_EQ(Context().CurrentPlayerProfile()->avatar, "avatar_7");
    EXPECT_THAT(Requests("profile/avatar/change").back(), testing::HasSubstr("avatar_7"));
    // The restart drops what the running game held in memory, so the picture read after it has
    // been loaded again.
    Restart();
    Play({"expect-state Garage"});
    EXPECT_EQ(Context().CurrentPlayerProfile()->avatar, "avatar_7") << "kept on the server";
}

/// Replies that wait, each at the gate of its key, until the test opens it: so they can be made to come in any order.
class Gates {
public:
    // Both calls make the gate if the key has none yet, so the test may open a gate before the
    // reply has even reached it; the reply then goes straight through.
    Task<> Pass(const std::string& key) { return gates[key].GetTask(); }
    void Open(const std::string& key) { gates[key].Complete(); }

private:
    // One source for each key, kept as long as the object lives: a gate once opened stays open,
    // and a later reply with the same key no longer waits.
    std::map<std::string, CompletionSource<>> gates;
};

/// The real car records, each held back by the car's VIN.
class HeldCarRecords final : public VehicleService {
public:
    // Passes on to a coroutine that takes the VIN by value. A coroutine holding the reference
    // could still be waiting at the gate when the caller's VIN is gone.
    Task<std::shared_ptr<VehicleData>> GetOtherVehicle(const VIN& vin) override { return Held(vin); }

    Gates gates;

private:
    Task<std::shared_ptr<VehicleData>> Held(VIN vin) {
        // The record is fetched first and only then held back, so the order of arrival is decided
        // by the gates and not by the server. The base is named outright, as a plain call would
        // come back to the override.
        auto record = co_await VehicleService::GetOtherVehicle(vin);
        co_await gates.Pass(vin.ToString());
        co_return record;
    }
};

/// The real owners, held back by the first owner's id.
class HeldOwners final : public OwnerSocialProfileService {
public:
    // Wraps the service it replaces: the base gets a null, and the overridden call goes to the
    // real one.
    explicit HeldOwners(std::shared_ptr<OwnerSocialProfileService> real)
        : OwnerSocialProfileService(nullptr), real(std::move(real)) {}

    Task<std::vector<OwnerProfile>> GetProfiles(std::vector<OwnerMeta> owners) override {
        // The key is read before the list is moved into the real call, after which its contents
        // can't be relied on. An empty list has no first owner, so front() must not be called on
        // it.
        const std::string key = owners.empty() ? "" : owners.front().uid.ToString();
        auto profiles = co_await real->GetProfiles(std::move(owners));
        co_await gates.Pass(key);
        co_return profiles;
    }

    Gates gates;
    std::shared_ptr<OwnerSocialProfileService> real;
};

/// The real counters of a car, held back by its VIN.
class HeldCarStats final : public StatsService {
public:
    explicit HeldCarStats(std::shared_ptr<StatsService> real) : StatsService({}), real(std::move(real)) {}

    // The VIN comes by value, so it is still there after the first await, when it names the gate.
    Task<std::shared_ptr<VehiclesStatsProvider>> GetVehicleStats(VIN vin) override {
        auto stats = co_await real->GetVehicleStats(vin);
        co_await gates.Pass(vin.ToString());
        co_return stats;
    }

    Gates gates;
    std::shared_ptr<StatsService> real;
};

/// Two players, each with a car of their own.
class LateReplyFlow : public SocialScreenFlow {
protected:
    // The first player's uid and VIN are noted before StartAfresh, because OwnCar and the profile
    // speak for whoever is signed in. Afterwards the second player is the current one, and the
    // social context is theirs.
    void SetUp() override {
        SocialScreenFlow::SetUp();
        first = {Context().CurrentPlayerProfile()->uid, OwnCar()};
        StartAfresh();
        Play({"include sign-in", "include first-car"});
        social = Context().CreateSocialContext();
        second = {Context().CurrentPlayerProfile()->uid, OwnCar()};
    }

    // Takes the first car of the player signed in. There has to be one, as front() is called
    // without a check, so the first-car script must have run.
    VIN OwnCar() { return Await(Services::Get<VehicleService>()->GetMyVehicleList()).Vehicles().front()->vin; }

    /// A car's record as though the player had owned it before.
    std::shared_ptr<VehicleData> OwnedBefore(const std::pair<UID, VIN>& player) {
        // The loaded record gets a history of exactly one owner. That makes the expected row
        // known, and it makes this owner's uid the key under which HeldOwners holds the reply.
        auto record = Await(Services::Get<VehicleService>()->GetOtherVehicle(player.second));
        record->ownersHistory = std::vector{OwnerMeta{.uid = player.first}};
        return record;
    }

    // The uid and the car of each player: first is the one from before StartAfresh, second the one
    // now signed in.
    std::pair<UID, VIN> first, second;
};

TEST_F(LateReplyFlow, TheRecordOfACarChosenBeforeNeverTakesThePlaceOfTheOneShown) {
    const Ref<SocialProfileDialog> dialog = UI().OpenSingle<SocialProfileDialog>(social, first.first);
    Play({"wait 2"});
    // Registered only once the dialog has settled, so that nothing it loads on opening is held at
    // a gate.
    const auto held = Services::Register<VehicleService>(std::make_shared<HeldCarRecords>());
    const auto records = std::static_pointer_cast<HeldCarRecords>(held);
    // Both cars are asked for before any gate opens. The second answer is then let in first and
    // the first one last, the order in which a late reply could overwrite the newer choice.
    dialog->InitInTradeViewWidget(first.second);
    dialog->InitInTradeViewWidget(second.second);
    records->gates.Open(second.second.ToString());
    Play({"wait 0.5"});
    ASSERT_TRUE(dialog->vehicleData);
    EXPECT_EQ(dialog->vehicleData->vin.ToString(), second.second.ToString());
    records->gates.Open(first.second.ToString());
    Play({"wait 0.5"});
    EXPECT_EQ(dialog->vehicleData->vin.ToString(), second.second.ToString())
        << "the late answer was for the car chosen before";
    // A plain service takes over again, so that no later request waits at a gate that nobody
    // opens.
    Services::Register<VehicleService>(std::make_shared<VehicleService>());
}

TEST_F(LateReplyFlow, TheOwnersAndCountersOfACarShownBeforeArriveTooLateToShow) {
    const Ref<SocialProfileDialog> dialog = UI().OpenSingle<SocialProfileDialog>(social, first.first);
    Play({"wait 2"});
    const auto owners = std::make_shared<HeldOwners>(Services::Get<OwnerSocialProfileService>());
    const auto stats = std::make_shared<HeldCarStats>(Services::Get<StatsService>());
    Services::Register<OwnerSocialProfileService>(owners);
    Services::Register<StatsService>(stats);

    const Ref<UIVehicleOwnersHistoryWidget> history = dialog->ownersHistoryWidget;
    history->Init(OwnedBefore(first), Container::Get<GameContext>());
    history->Init(OwnedBefore(second), Container::Get<GameContext>());
    // Owners wait under the owner's uid and counters under the car's VIN, so each car has two
    // gates, and both have to be opened.
    owners->gates.Open(second.first.ToString());
    stats->gates.Open(second.second.ToString());
    Play({"wait 0.5"});
    const auto shownOwners = [&] {
        std::vector<std::string> shown;
        for (const auto& row : history->parentOfScrollView->GetComponentsInChildren<UIVehicleOwnerItemView>())
            shown.push_back(row->UserID.ToString());
        return shown;
    };
    ASSERT_EQ(shownOwners(), std::vector{second.first.ToString()});
    ASSERT_GT(history->statistics->vehicleStatisticsWidget->content->ChildCount(), 0);
    // Watches one drawn counter. Texts alone could look the same for both cars, but a redraw
    // removes the old nodes, and then this Ref turns false.
    const Ref<Node> counter = history->statistics->vehicleStatisticsWidget->content->Child(0);

    owners->gates.Open(first.first.ToString());
    stats->gates.Open(first.second.ToString());
    Play({"wait 0.5"});
    EXPECT_EQ(shownOwners(), std::vector{second.first.ToString()}) << "the owners of the car shown before";
    EXPECT_TRUE(counter) << "the counters were drawn again from the car shown before";
    Services::Register<OwnerSocialProfileService>(owners->real);
    Services::Register<StatsService>(stats->real);
}

} // namespace
} // namespace game
