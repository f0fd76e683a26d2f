#pragma once

#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "game/app/startup/launch.h"
#include "game/core/contexts/game_context.h"
#include "game/core/registry/registries.h"
#include "server/server.h"
#include "server/store/database.h"
#include "support/http_connection.h"
#include "support/log_watch.h"
#include "support/scripted_server.h"

#include <gmock/gmock.h>

namespace game {

/// The whole game, played by the driver's lines, on a real server behind a go-between that can spoil its replies.
class FlowTest : public testing::Test {
protected:
    using Server = testing_support::ScriptedServer;
    /// Gives the bytes to answer with, or nothing to let the request through.
    using Fault = std::function<std::optional<std::string>(const std::string& request)>;

    void SetUp() override { Restart(); }

    /// A new run with the same data folder.
    void Restart() {
        launch.reset();
        launch.emplace(Launch::Options{.dataFolder = playerFolder, .serverUrl = relay->Address(), .offscreen = true});
        Renderer::Get().drawing = false;
    }

    /// A new run as a new player would start it, with an empty data folder, on the same server.
    void StartAfresh() {
        launch.reset();
        playerFolder = folder.path / fmt::format("player{}", ++newPlayers);
        Restart();
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            try {
                driver::Command::Execute(player, driver::Line::Parse(line));
            } catch (const Error& error) {
                throw Error("{}: {}", line, error.what());
            }
        }
    }

    template <class T>
    T Await(const Task<T>& task) {
        player.WaitOut([&] { return task.IsDone() ? std::nullopt : std::optional<std::string>("it never ended"); });
        return task.Result();
    }

    /// Until `StartServer`, nothing listens at the server's address, and every connection is refused.
    void StopServer() { relay.reset(); }
    void StartServer() {
        relay.emplace([this](const std::string& request) { return Answer(request); }, relayPort);
    }

    void Spoil(Fault newFault) {
        const std::scoped_lock lock(mutex);
        fault = std::move(newFault);
    }

    /// The requests so far that hold the text.
    std::vector<std::string> Requests(std::string_view text) {
        const std::scoped_lock lock(mutex);
        std::vector<std::string> found = requests;
        std::erase_if(found, [&](const std::string& request) { return request.find(text) == request.npos; });
        return found;
    }

    /// For players who talk to the server without a game.
    std::string ServerUrl() const { return server.Url(); }

    /// The server's own database, for what no route lets a player do.
    server::Database ServerDatabase() const { return server::Database(folder.path / "server" / "server.db"); }

    static GameContext& Context() { return *Container::Get<GameContext>(); }
    static void ForgiveErrors() { testing_support::LogWatch::Current().TakeErrors(); }

    driver::Driver player;

private:
    std::string Answer(const std::string& request) {
        Fault current;
        {
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
            current = fault;
        }
        // Outside the lock, so that a fault may hold one reply back while others go through.
        if (const auto spoilt = current ? current(request) : std::nullopt)
            return *spoilt;
        const auto reply = testing_support::HttpConnection(server.Url()).Exchange(request);
        return Server::Reply(reply.status, reply.body,
                             reply.newToken.empty() ? "" : "X-Authorization: " + reply.newToken + "\r\n");
    }

    const TemporaryFolder folder;
    const server::Server server{{.dataFolder = folder.path / "server"}};
    std::mutex mutex;
    Fault fault;
    std::vector<std::string> requests;
    std::optional<Server> relay{std::in_place, [this](const std::string& request) { return Answer(request); }};
    const int relayPort = relay->Port();
    Path playerFolder = folder.path;
    int newPlayers = 0;
    std::optional<Launch> launch;
};

} // namespace game
