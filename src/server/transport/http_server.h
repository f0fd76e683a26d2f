#pragma once

#include "engine/base/system/files.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace server {

/// Until the header has been read and admitted, `body` is empty.
struct HttpRequest {
    std::string method;
    std::string path; ///< without the leading slash
    std::string bearerToken;
    std::string caller; ///< left by `Admit` for the handler, such as whom the token names
    std::string body;
};

/// The token of a request to open a WebSocket: the bearer, or for a client that cannot set headers, "?token=...".
std::string SocketToken(const HttpRequest& head);

struct HttpReply {
    int status = 200;
    std::string body;     ///< JSON
    std::string newToken; ///< sent as X-Authorization unless empty
};

/// An open WebSocket, for whoever the server handed it to. Any thread may call it.
class WebSocket {
public:
    virtual ~WebSocket() = default;
    /// One text frame, queued behind those before it. A socket whose queue outgrows `Settings::socketBacklog`, as
    /// a reader that has stopped reading would let it, is closed.
    virtual void Send(std::string text) = 0;
    /// One binary frame, queued likewise.
    virtual void SendBinary(std::string bytes) = 0;
    /// After what has been queued. `SocketHandlers::onClose` follows.
    virtual void Close() = 0;
};

/// What a socket tells its owner, on the network thread, one call at a time.
struct SocketHandlers {
    std::function<void(std::string text)> onText;
    /// Binary frames are dropped without it.
    std::function<void(std::string bytes)> onBinary;
    /// Once, however the socket ended.
    std::function<void()> onClose;
};

/// Speaks HTTP/1.1, plain or over TLS, on a thread of its own. It knows nothing of the game.
class HttpServer {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        uint16_t port = 0;           ///< 0 takes any free one
        engine::Path tlsCertificate; ///< a PEM chain; plain HTTP when empty
        engine::Path tlsKey;
        size_t largestBody = 4 << 20; ///< whatever `Admit` allows
        /// How long a connection may idle, or take over a header, a body or a reply.
        std::chrono::milliseconds patience = std::chrono::seconds(60);
        /// Beyond these a new connection is closed at once. Each open one holds a few dozen KiB.
        int mostConnections = 4096;
        int mostConnectionsPerAddress = 256;
        /// Bodies that together would hold more, from their first byte until their reply is sent, are turned away
        /// with status 503.
        size_t bodyBudget = 32 << 20;
        /// A WebSocket that has heard nothing, not even the answer to a ping of ours, for this long is closed.
        std::chrono::milliseconds socketIdle = std::chrono::seconds(90);
        size_t largestFrame = 16 << 10;   ///< from the other side; a larger one closes the socket
        size_t socketBacklog = 256 << 10; ///< bytes queued for one socket
    };

    /// To be called once, from any thread.
    using Respond = std::function<void(HttpReply)>;
    /// Runs on the network thread, so it must not wait.
    using Handler = std::function<void(HttpRequest, Respond)>;
    /// Sees each request before any of its body is read, on the network thread, and must be quick. A reply turns the
    /// request away and closes the connection; a number is the most that its body may have.
    using Admit = std::function<std::variant<HttpReply, size_t>(HttpRequest& head)>;

    /// Sees a request to open a WebSocket, on the network thread, and must be quick. A reply turns it away; handlers
    /// open it, and the socket stays the handlers' until their `onClose`.
    using Upgrade =
        std::function<std::variant<HttpReply, SocketHandlers>(HttpRequest& head, std::shared_ptr<WebSocket> socket)>;

    /// Takes the port, but serves nobody before `Start`.
    explicit HttpServer(const Settings& settings);
    /// No `Respond` may outlive the server.
    ~HttpServer();

    /// Without `upgrade`, a request to open a WebSocket is answered like any other.
    void Start(Admit admit, Handler handler, Upgrade upgrade = nullptr);
    /// Takes no more requests, and gives those under way a moment to be answered.
    void Stop();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Url() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

} // namespace server
