/*
 * Runs the whole game against a real server in the same process, and takes that server away or
 * replaces the player while the game goes on. The fixture starts the server first, since the
 * launch needs its address, and the driver then plays scripted lines or runs until a condition
 * holds. The tests cover the socket's return, the stored tokens, the leaderboards and the chat
 * tabs. The same folder and port serve a restarted server, which lets a running game find it
 * again.
 */
#include "driver/driver.h"
#include "engine/base/system/folders.h"
#include "engine/base/system/stored_settings.h"
#include "engine/render/renderer.h"
#include "game/api/events/game_event_service.h"
#include "game/app/startup/launch.h"
#include "game/core/contexts/game_context.h"
#include "game/core/registry/registries.h"
#include "game/multiplayer/backend/backend_connection_service.h"
#include "game/multiplayer/chat/chats_context.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/ui/dialogs/i_dialog_manager.h"
#include "server/server.h"
#include "support/log_watch.h"
#include "wire/events/dance_results.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// The game on a server that goes away and comes back on the same port, sockets and all.
class BackendDown : public testing::Test {
protected:
    void SetUp() override {
        StartServer();
        // The first server is started with port 0, which lets the system choose a free one. The
        // number after the last colon of its address is kept, so that a later StartServer listens
        // on the same port.
        port = static_cast<uint16_t>(std::stoi(server->Url().substr(server->Url().rfind(':') + 1)));
        launch.emplace(
            Launch::Options{.dataFolder = folder.path / "player", .serverUrl = server->Url(), .offscreen = true});
        Renderer::Get().drawing = false;
    }

    void StartServer() {
        // Assigning through emplace destroys a server that is still held before the new one is
        // built.
        server.emplace(server::Server::Settings{.dataFolder = folder.path / "server", .http = {.port = port}});
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            driver::Command::Execute(player, driver::Line::Parse(line));
    }

    static BackendConnectionService& Backend() { return *Services::Get<BackendConnectionService>(); }

    // The conditions given to WaitOut return nothing once they are met, and until then a text that
    // says what is still missing.
    void WaitForTheSocket() {
        player.WaitOut(
            [] { return Backend().IsConnectedAndActive() ? std::nullopt : std::optional<std::string>("no socket"); });
    }

    // Keeps the game running until the task is done, and only then takes its result.
    template <class T>
    T Await(const Task<T>& task) {
        player.WaitOut([&] { return task.IsDone() ? std::nullopt : std::optional<std::string>("it never ended"); });
        return task.Result();
    }

    /// Another player's game on the same server.
    void StartAnotherPlayer(const std::string& name) {
        // The server is left running, so the first player's scores stay on the board. The fresh
        // data folder makes the next sign-in a different player. Services fetched from the earlier
        // launch must be fetched again after this call.
        launch.reset();
        launch.emplace(
            Launch::Options{.dataFolder = folder.path / name, .serverUrl = server->Url(), .offscreen = true});
        // Drawing is switched off again because the new launch brings its own renderer state.
        Renderer::Get().drawing = false;
    }

    driver::Driver player;
    // Members are destroyed from the bottom up: the game goes first, then the server, and the
    // folder that both write to goes after them.
    const TemporaryFolder folder;
    uint16_t port = 0;
    std::optional<server::Server> server;
    std::optional<Launch> launch;
};

TEST_F(BackendDown, TheSocketComesBackWithTheServerAndTheOpenChannelWithIt) {
    Play({"include sign-in", "include first-car", "click #Chat", "click \"Write a message\"", "type \"first\"",
          "key Return", "expect \"first\""});
    EXPECT_TRUE(Backend().IsConnectedAndActive());

    // The socket closes with the server, and nothing is sent on it any more.
    player.waitsForOthers = true; // a closed server is noticed by the wall clock
    server.reset();
    player.WaitOut(
        [] { return Backend().IsConnectedAndActive() ? std::optional<std::string>("still active") : std::nullopt; });

    // Back it comes, on the same port: the socket opens again by itself, and the open channel joins again.
    StartServer();
    player.WaitOut(
        [] { return Backend().IsConnectedAndActive() ? std::nullopt : std::optional<std::string>("no socket"); });
    Play({"wait 12", "expect \"first\""}); // the game's own dialog of a lost connection has gone by then
    // A new line has to go out and appear, which shows that the channel works again and not only
    // the socket.
    Play({"click \"Write a message\"", "type \"second\"", "key Return", "expect \"second\""});
    const auto& lines = Container::Get<GameContext>()->TryGet<ChatsContext>()->Find("main")->RawMessages();
    // Had the rejoining added the channel's earlier lines a second time, this count would be 2.
    EXPECT_EQ(std::ranges::count(lines, std::string("first"), &ChatShortMsg::Message), 1) << "no line twice";
    testing_support::LogWatch::Current().TakeErrors(); // the HTTP client's own, while the server was gone
}

TEST_F(BackendDown, ItsTokensAreKeptOnlyUntilTheConnectionIsClosedForGood) {
    Play({"include sign-in"});
    player.WaitOut(
        [] { return Backend().IsConnectedAndActive() ? std::nullopt : std::optional<std::string>("no socket"); });
    const StoredSettings& stored = StoredSettings::Get();
    // Both tokens must be there first, or their absence after the disconnect would prove nothing.
    EXPECT_FALSE(stored.GetString(BackendConnectionService::authTokenKey).empty());
    EXPECT_FALSE(stored.GetString(BackendConnectionService::refreshTokenKey).empty());

    // The task is held in a variable so that the condition below can ask it again and again while
    // the game runs.
    const Task<> disconnect = Backend().Disconnect();
    player.WaitOut([&] { return disconnect.IsDone() ? std::nullopt : std::optional<std::string>("still closing"); });
    EXPECT_FALSE(Backend().IsConnectedAndActive());
    EXPECT_FALSE(stored.HasKey(BackendConnectionService::authTokenKey));
    EXPECT_FALSE(stored.HasKey(BackendConnectionService::refreshTokenKey));
    // In the test above a lost socket reopens by itself. This wait gives such a reconnection time
    // to happen, and none may.
    Play({"wait 40"});
    EXPECT_FALSE(Backend().IsConnectedAndActive()) << "a closed connection stays closed";
}

/// Two players on a board where the higher score leads: the first scores more, so the second stands below.
TEST_F(BackendDown, TheTopThePlayersOwnRecordAndTheRecordsAroundItReadBackWithProfilesAndCars) {
    constexpr char board[] = "dance-classic";
    // A board takes its entry from a dance that the server has judged, so each score is danced first.
    const auto score = [&](int64_t value, const char* car) {
        const auto events = Services::Get<GameEventService>();
        const GameEventWrapper dance = Await(events->StartGame(GameplayEventType::CLASSIC_DANCE));
        const wire::GameEventDanceResult result{.accuracy = 90, .hit = 90, .score = static_cast<float>(value)};
        // The same value goes into the judged dance and into the leaderboard call below.
        // ASSERT_TRUE returns from the enclosing function, so it needs a lambda without a result.
        ASSERT_TRUE(Await(
            events->StopGameAndSendResult(dance.ID(), dance.Type(), EventParameters{{"data", ToJsonText(result)}})));
        WaitForTheSocket();
        Await(Services::Get<LeaderboardService>()->SendResult(board, value, VIN(car)));
    };
    Play({"include sign-in"});
    // The uid is static and belongs to whoever is signed in, so it is copied before the second
    // player takes over.
    const UID first = CurrentPlayerProvider::uid;
    score(900, "Bellwether_1111");
    StartAnotherPlayer("second");
    Play({"include sign-in"});
    const UID second = CurrentPlayerProvider::uid;
    ASSERT_NE(first, second);
    score(700, "Sparrow_2222");

    const auto leaderboards = Services::Get<LeaderboardService>();
    // A limit of 1 cuts the page down to the leader, although the board has two entries by now.
    const auto top = Await(leaderboards->GetResults(board, 1));
    ASSERT_TRUE(top && top->records.size() == 1u);
    EXPECT_EQ(top->records[0].ownerId, first);
    EXPECT_TRUE(top->ownerRecords.empty()) << "no owner was asked for";

    // The limit applies to the page alone: the leader fills it, and the asking player's record
    // comes separately with its true rank of 2.
    const auto mine = Await(leaderboards->GetMyLeaderboardResults(board, 1));
    ASSERT_TRUE(mine && mine->records.size() == 1u && mine->ownerRecords.size() == 1u);
    EXPECT_EQ(mine->records[0].ownerId, first);
    EXPECT_EQ(mine->ownerRecords[0].ownerId, second);
    EXPECT_EQ(mine->ownerRecords[0].rank, 2);

    const auto around = Await(leaderboards->GetMyLeaderboardResultsAround(board, 1));
    ASSERT_TRUE(around && around->records.size() == 1u);
    EXPECT_EQ(around->records[0].ownerId, second) << "the one record around the player's own is that one";
    EXPECT_EQ(around->records[0].score, 700);

    const auto results = Await(leaderboards->TryGetMyLeaderboardRecords({board}));
    // Two records are read, and one of them is this player's. The leader comes first, by 900 to
    // 700.
    ASSERT_TRUE(results && results->Count() == 2u && results->MyResults().size() == 1u);
    const LeaderboardRecord& leader = (*results)[0];
    ASSERT_TRUE(leader.Profile());
    EXPECT_EQ(leader.Profile()->uid, first);
    // Each car is the one that was sent with the score, so the two records must not share or swap
    // them.
    EXPECT_EQ(leader.CarID(), VIN("Bellwether_1111"));
    EXPECT_FALSE(leader.IsMyResult());
    const LeaderboardRecord& own = results->MyResults()[0];
    EXPECT_TRUE(own.IsMyResult());
    EXPECT_EQ(own.CarID(), VIN("Sparrow_2222"));
    ASSERT_TRUE(own.Profile()) << "the player asked for in both lists still has a profile";
    EXPECT_EQ(own.Profile()->uid, second);

    // With the server gone, nothing is read, and the reason is logged.
    player.waitsForOthers = true;
    server.reset();
    player.WaitOut(
        [] { return Backend().IsConnectedAndActive() ? std::optional<std::string>("still active") : std::nullopt; });
    // Both calls come back empty instead of throwing, and each logs the same message, hence the
    // count of 2 below.
    EXPECT_FALSE(Await(leaderboards->TryGetLeaderboard({board})));
    EXPECT_FALSE(Await(leaderboards->GetMyLeaderboardResultsAround(board, 5)));
    EXPECT_EQ(
        testing_support::LogWatch::Current().Count("Service LeaderboardService is not initialized to execute command."),
        2);
    testing_support::LogWatch::Current().TakeErrors();
}

TEST_F(BackendDown, ChannelsOpenFromTheListAsTabsAndCloseBackToMain) {
    Play({"include sign-in", "include first-car", "click #Chat", "expect \"Main\""});
    const Ref<ChatDialog> chat = UI().GetOpenedDialog<ChatDialog>();
    using Ids = std::vector<std::string>;
    // Writes the tabs from left to right with the active one in brackets, and waits until the
    // whole list matches. Order and active tab are therefore checked as well, and a wait that
    // fails names the tabs it saw.
    const auto tabsAre = [&](const Ids& expected) {
        player.WaitOut([&]() -> std::optional<std::string> {
            Ids ids;
            for (const auto& tab : chat->chatTabsWidget->spawnedButtons)
                ids.push_back(tab->IsActive() ? "[" + tab->ChatID() + "]" : tab->ChatID());
            if (ids == expected)
                return std::nullopt;
            return fmt::format("the tabs are {}", fmt::join(ids, " "));
        });
    };
    // Reads the rows that stand in the list at this moment, without waiting, so the list has to be
    // open already.
    const auto offered = [&] {
        Ids ids;
        for (const auto& row :
             chat->addNewChatWindow->spawnedItemsContent->GetComponentsInChildren<AddNewChatItemView>())
            ids.push_back(row->ChatID());
        return ids;
    };
    tabsAre({"[main]"});
    EXPECT_FALSE(chat->chatTabsWidget->spawnedButtons[0]->closeBtn->IsActive()) << "main is never closed";

    Play({"click \"#Open a channel\"", "click \"Cruisers\""});
    // A newly opened channel is added at the end and becomes the active tab.
    tabsAre({"main", "[group#cruisers]"});
    Play({"click \"#Open a channel\""});
    EXPECT_EQ(offered(), (Ids{"group#hoppers", "game#market"})) << "an open channel is not offered";
    Play({"click \"Hoppers\""});
    tabsAre({"main", "group#cruisers", "[group#hoppers]"});
    Play({"click \"#Open a channel\"", "click \"Trade talk\""});
    tabsAre({"main", "group#cruisers", "group#hoppers", "[game#market]"});
    // The line passes only if the click fails because the button is disabled.
    Play({"expect-failure disabled click \"#Open a channel\""}); // every channel is open

    // The active tab is the last one, game#market. Closing it leads to main and not to its
    // neighbour group#hoppers.
    Play({"click \"#Close this channel\""});
    tabsAre({"[main]", "group#cruisers", "group#hoppers"});
    // Once closed, the channel is offered again, which also means that the button works again.
    Play({"click \"#Open a channel\"", "expect \"Trade talk\""});

    // Back puts away the list first, then the settings, and only then the chat.
    Play({"key Escape", "expect-no \"Trade talk\"", "click \"#Chat settings\"", "expect \"Show preview chat\"",
          "key Escape", "expect-no \"Show preview chat\""});
    // The message field is still there after two presses of Escape, so the chat has outlived both.
    // The third press closes it.
    Play({"expect \"Write a message\"", "key Escape", "expect-no \"Write a message\""});
}

} // namespace
} // namespace game
