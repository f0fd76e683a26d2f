/*
 * Sends numbered requests over a WebSocket and turns what comes back into replies or events. Call
 * gives each request a cid and waits for the text that EnvelopeCid matches to it, while Hear
 * raises onEvent for envelopes without one. Connect has to come first, since it wires the handlers
 * and sets the matching function.
 */
#include "game/multiplayer/backend/backend_socket.h"

#include "engine/base/log.h"

namespace game {

// Text that is not JSON, not an object, or whose cid is missing or not an integer gives none, so
// it is not taken for an answer.
std::optional<uint64_t> EnvelopeCid(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        if (const Json* cid = json.IsObject() ? json.Find("cid") : nullptr; cid && cid->IsInteger())
            return static_cast<uint64_t>(cid->AsInteger());
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

Task<bool> BackendSocket::Connect(std::string url, std::string token) {
    // Connect runs again on each reconnection over the same WebSocket; subscribing a second time
    // would raise every event twice.
    if (!std::exchange(wired, true)) {
        socket.onMessage.SubscribePermanently([this](const std::string& text) { Hear(text); });
        socket.onClosed.SubscribePermanently([this] { onClosed.Raise(); });
    }
    WebSocket::Options options;
    options.headers.push_back({"Authorization", "Bearer " + token});
    options.connectTimeout = requestTimeout;
    options.replyTo = &EnvelopeCid;
    return socket.Connect(std::move(url), std::move(options));
}

Task<BackendReply> BackendSocket::Call(SocketMessageKind kind, Json body) {
    // Numbers start at 1 and go on across reconnections, so a request never shares its cid with an
    // earlier one.
    const int64_t cid = ++lastCid;
    const SocketEnvelope request{.kind = kind, .cid = cid, .body = std::move(body)};
    const std::optional<std::string> answer =
        co_await socket.Request(static_cast<uint64_t>(cid), ToJsonText(request), requestTimeout);
    BackendReply reply;
    if (!answer) {
        // kind stays empty here, so IsOk is false; the message alone tells a timeout from a closed
        // socket.
        reply.error.message = socket.IsOpen() ? "The backend did not answer in time" : "The backend socket is closed";
        co_return reply;
    }
    try {
        SocketEnvelope envelope = FromJsonText<SocketEnvelope>(*answer);
        reply.kind = envelope.kind;
        // The error is read before the next statement moves the body away.
        if (envelope.kind == SocketMessageKind::Error)
            reply.error = FromJson<SocketError>(envelope.body);
        reply.body = std::move(envelope.body);
    } catch (const JsonError& error) {
        // An answer that cannot be read becomes an Error reply, so callers need no catch of their
        // own for it.
        reply.kind = SocketMessageKind::Error;
        reply.error.message = error.what();
    }
    co_return reply;
}

void BackendSocket::Hear(const std::string& text) {
    SocketEnvelope envelope;
    try {
        envelope = FromJsonText<SocketEnvelope>(text);
    } catch (const JsonError& error) {
        LogWarning("The backend sent what cannot be read: {}", error.what());
        return;
    }
    if (!envelope.cid)
        onEvent.Raise(envelope);
}

} // namespace game
