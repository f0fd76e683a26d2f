#pragma once

#include "engine/base/system/folders.h"
#include "server/api/limits.h"
#include "server/transport/http_server.h"

namespace server {

/// The game's server, running on threads of its own for as long as this exists.
///
///     const server::Server server({.dataFolder = folder}); // on loopback and a free port; see Url()
class Server {
public:
    struct Settings {
        engine::Path dataFolder; ///< created when missing
        engine::Path contentFolder = engine::ContentFolder();
        HttpServer::Settings http;
        Limits limits;
        /// What the game keys a player's backend custom id with; every game that is to find the same backend
        /// accounts has the same one. It is no secret: the game's session token is what proves the player.
        std::string backendHashKey = "curbhop";
    };

    /// Ready for requests when it returns. Throws `engine::Error` when it cannot start.
    explicit Server(const Settings& settings);
    /// Answers the requests under way first.
    ~Server();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Url() const { return http.Url(); }

private:
    HttpServer http;
    std::unique_ptr<class Api> api;
};

} // namespace server
