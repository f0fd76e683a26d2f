#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/system/files.h"
#include "engine/net/http_client.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WebSocketOptions {
    std::vector<HttpHeader> headers; ///< sent with the upgrade; never logged
    double connectTimeout = 30;      ///< real seconds for reaching the server and the upgrade
    /// Says, on the socket's own thread, which request a message answers, or nothing when it came unasked.
    /// It may only read the text.
    std::function<std::optional<uint64_t>(const std::string&)> replyTo;
    Path trustedCertificates; ///< a PEM file to trust instead of the system's roots, for wss
};

/// One WebSocket connection that carries text and binary frames, run on a thread of its own. What it hears comes to the
/// main loop.
///
/// A request that waits for its reply holds the frames back as an HTTP request does, so a scripted run stays the same
/// however fast the network is; a message that comes unasked is raised in the next frame and holds nothing back.
/// Each `Connect` makes a new connection; the socket can be connected again after it has closed.
class WebSocket {
public:
    using Options = WebSocketOptions;

    WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    /// Drops the connection at once, without raising `onClosed`.
    ~WebSocket();

    /// A "ws://" or "wss://" address. False when the server could not be reached or refused the upgrade, and then
    /// `LastError` says why. A connection that is open is closed first.
    Task<bool> Connect(std::string url, Options options = {});

    /// Queued behind what was sent before. Nothing happens when the socket is not open.
    void Send(std::string text);
    /// One binary frame, queued likewise. Binary frames never answer a request.
    void SendBinary(std::string bytes);

    /// Sends `text` and waits for the message that `replyTo` gives `id` for. Nothing when the socket closes, or the
    /// real seconds of `timeout` pass, first.
    Task<std::optional<std::string>> Request(uint64_t id, std::string text, double timeout);

    /// Ends the connection; `onClosed` is raised as for a close by the server.
    Task<> Close();

    /// From the end of a successful `Connect` until the connection ends, whoever ends it.
    bool IsOpen() const;
    std::string LastError() const;

    Event<const std::string&> onMessage;
    Event<const std::string&> onBinary;
    /// Once for each connection that opened, when it ends.
    Event<> onClosed;

private:
    struct Link;
    struct Shared;

    std::shared_ptr<Shared> shared;
    std::shared_ptr<Link> link;
};

} // namespace engine
