#include "driver/driver.h"
#include "engine/base/system/folders.h"
#include "engine/base/system/stored_settings.h"
#include "engine/render/renderer.h"
#include "game/app/startup/launch.h"
#include "game/core/contexts/game_context.h"
#include "game/core/registry/registries.h"
#include "game/multiplayer/backend/backend_connection_service.h"
#include "game/multiplayer/chat/chats_context.h"
#include "server/server.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// The game on a server that goes away and comes back on the same port, sockets and all.
class BackendDown : public testing::Test {
protected:
    void SetUp() override {
        StartServer();
        port = static_cast<uint16_t>(std::stoi(server->Url().substr(server->Url().rfind(':') + 1)));
        launch.emplace(
            Launch::Options{.dataFolder = folder.path / "player", .serverUrl = server->Url(), .offscreen = true});
        Renderer::Get().drawing = false;
    }

    void StartServer() {
        server.emplace(server::Server::Settings{.dataFolder = folder.path / "server", .http = {.port = port}});
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            driver::Command::Execute(player, driver::Line::Parse(line));
    }

    static BackendConnectionService& Backend() { return *Services::Get<BackendConnectionService>(); }

    driver::Driver player;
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
    Play({"click \"Write a message\"", "type \"second\"", "key Return", "expect \"second\""});
    const auto& lines = Container::Get<GameContext>()->TryGet<ChatsContext>()->Find("main")->RawMessages();
    EXPECT_EQ(std::ranges::count(lines, std::string("first"), &ChatShortMsg::Message), 1) << "no line twice";
    testing_support::LogWatch::Current().TakeErrors(); // the HTTP client's own, while the server was gone
}

TEST_F(BackendDown, ItsTokensAreKeptOnlyUntilTheConnectionIsClosedForGood) {
    Play({"include sign-in"});
    player.WaitOut(
        [] { return Backend().IsConnectedAndActive() ? std::nullopt : std::optional<std::string>("no socket"); });
    const StoredSettings& stored = StoredSettings::Get();
    EXPECT_FALSE(stored.GetString(BackendConnectionService::authTokenKey).empty());
    EXPECT_FALSE(stored.GetString(BackendConnectionService::refreshTokenKey).empty());

    const Task<> disconnect = Backend().Disconnect();
    player.WaitOut([&] { return disconnect.IsDone() ? std::nullopt : std::optional<std::string>("still closing"); });
    EXPECT_FALSE(Backend().IsConnectedAndActive());
    EXPECT_FALSE(stored.HasKey(BackendConnectionService::authTokenKey));
    EXPECT_FALSE(stored.HasKey(BackendConnectionService::refreshTokenKey));
    Play({"wait 40"});
    EXPECT_FALSE(Backend().IsConnectedAndActive()) << "a closed connection stays closed";
}

} // namespace
} // namespace game
