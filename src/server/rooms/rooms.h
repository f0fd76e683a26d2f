#pragma once

#include "server/transport/http_server.h"

#include <memory>
#include <thread>

namespace server {

class Store;
class Tokens;

/// The room service: players meet in rooms, each drives a networked car that the others see, and they call each
/// other's copies of it (wire/rooms/). It runs on one socket per player, on the server's own port, opened with a
/// backend session's token.
///
/// Rooms live in memory only, and the service trusts a peer in nothing: names and ids are the server's, a car is one
/// that its player owns and has not put on sale, only a car's owner streams or calls on it, only the master kicks,
/// and a packet or a value that does not fit is dropped, so the car keeps its last good state. A room's password is
/// kept as a salted hash and checked here.
class Rooms {
public:
    Rooms(Store& store, const Tokens& tokens);
    ~Rooms();

    /// The transport's `Upgrade` for "rooms/socket", on the network thread.
    std::variant<HttpReply, SocketHandlers> Open(HttpRequest& head, std::shared_ptr<WebSocket> socket);

    struct State;

private:
    const Tokens& tokens;
    std::shared_ptr<State> state;
    std::jthread flusher; ///< sends the bundles of the car stream; last, so that it stops first
};

} // namespace server
