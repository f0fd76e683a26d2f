#pragma once

#include "server/accounts/tokens.h"
#include "server/api/limits.h"
#include "server/api/route.h"
#include "server/api/workers.h"
#include "server/backend/backend.h"
#include "server/catalogue/catalogue.h"
#include "server/rooms/rooms.h"
#include "server/store/store.h"
#include "server/transport/http_server.h"

namespace server {

/// Turns each request into a transaction that runs its route's handler, and answers when that is on disk. Bodies are
/// read and checked before, on other threads, so that a heavy one never holds up the transactions of others.
class Api {
public:
    Api(const engine::Path& dataFolder, const engine::Path& contentFolder, const Limits& limits,
        std::string backendHashKey);

    /// Only a caller with a good token may send more than a few hundred bytes, and only to a route that takes them.
    /// The player that the token names is left in `caller`.
    std::variant<HttpReply, size_t> Admit(HttpRequest& head) const;
    void Handle(HttpRequest request, HttpServer::Respond respond);
    /// Opens the game backend's socket, or the room service's.
    std::variant<HttpReply, SocketHandlers> Upgrade(HttpRequest& head, std::shared_ptr<WebSocket> socket);

private:
    void Prepare(const Route& route, HttpRequest& request, const HttpServer::Respond& respond);
    /// In the transaction.
    HttpReply Serve(const std::string& player, const Handling& handle, Database& db) const;

    const Catalogue catalogue;
    const Tokens tokens;
    const Limits limits;
    const std::string backendHashKey;
    Backend backend; // outlives the store, whose last transactions may still reach it
    Rooms rooms;     // likewise
    Store store;
    Workers workers; // goes first, handing what it has read to the store
};

} // namespace server
