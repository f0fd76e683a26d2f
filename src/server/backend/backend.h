#pragma once

#include "server/transport/http_server.h"

#include <memory>

namespace server {

struct BackendWork;
struct Catalogue;
struct Limits;
class Store;
class Tokens;

/// The game backend's realtime socket: one for each signed-in player, on which chat, parties, invitations and
/// leaderboards travel (wire/backend/socket_message.h). It opens with a backend session's token.
class Backend {
public:
    Backend(Store& store, const Catalogue& catalogue, const Tokens& tokens, const Limits& limits);
    ~Backend();

    /// The transport's `Upgrade`, on the network thread.
    std::variant<HttpReply, SocketHandlers> Open(HttpRequest& head, std::shared_ptr<WebSocket> socket);

private:
    struct State;
    struct Connection;
    void Receive(const std::shared_ptr<Connection>& connection, std::string text);
    /// Runs the work as a transaction, and sends what it made once that is on disk, or the error with `cid`.
    void Submit(const std::shared_ptr<Connection>& connection, std::optional<int64_t> cid,
                std::function<void(BackendWork&)> work);

    Store& store;
    const Catalogue& catalogue;
    const Tokens& tokens;
    const Limits& limits;
    std::unique_ptr<State> state;
};

} // namespace server
