#pragma once

#include "engine/base/object.h"
#include "engine/net/web_socket.h"
#include "game/prelude.h"
#include "wire/backend/socket_message.h"

namespace game {

using wire::SocketEnvelope;
using wire::SocketError;
using wire::SocketMessageKind;

/// What a request on the backend socket came back with: the answer's body, or why there is none.
struct BackendReply {
    std::optional<SocketMessageKind> kind; ///< none when nothing came: the socket closed, or the time ran out
    Json body;
    SocketError error; ///< when `kind` is Error, or nothing came

    bool IsOk() const { return kind && *kind != SocketMessageKind::Error; }
};

/// The `cid` of a JSON envelope, if it has one: what a socket's `replyTo` looks for.
std::optional<uint64_t> EnvelopeCid(const std::string& text);

/// The backend's realtime socket: requests numbered and matched to their answers, and the server's events.
/// Everything is heard on the main loop.
class BackendSocket : public Object {
public:
    /// Seconds that a request waits for its answer; a stalled backend must not hold up the end of a contest.
    static constexpr double requestTimeout = 6;

    Task<bool> Connect(std::string url, std::string token);
    Task<> Close() { return socket.Close(); }
    bool IsConnected() const { return socket.IsOpen(); }
    std::string LastError() const { return socket.LastError(); }

    Task<BackendReply> Call(SocketMessageKind kind, Json body = {});
    template <class Record>
    Task<BackendReply> Call(SocketMessageKind kind, const Record& record) {
        return Call(kind, ToJson(record));
    }

    /// An envelope without a `cid`.
    Event<const SocketEnvelope&> onEvent;
    Event<> onClosed;

private:
    void Hear(const std::string& text);

    engine::WebSocket socket;
    int64_t lastCid = 0;
    bool wired = false;
};

} // namespace game
