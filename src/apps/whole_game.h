#pragma once

#include "engine/base/log.h"
#include "engine/base/system/command_line.h"
#include "game/app/startup/launch.h"
#include "server/server.h"

/// The game and, unless the player named another, its own server in the same process.
class WholeGame {
public:
    /// Throws `UsageError` for a server address that is no URL.
    explicit WholeGame(game::Launch::Options options) {
        std::string& url = options.serverUrl;
        if (url.empty()) {
            url = ownServer.emplace(server::Server::Settings{.dataFolder = options.dataFolder}).Url();
            options.serverName = "local";
        } else if (!url.starts_with("http://") && !url.starts_with("https://")) {
            throw engine::UsageError{"--server takes a URL that starts with http:// or https://"};
        }
        url.erase(url.find_last_not_of('/') + 1);
        engine::LogInfo("Playing on {}", url);
        launch.emplace(options);
    }

private:
    std::optional<server::Server> ownServer;
    std::optional<game::Launch> launch;
};
