#pragma once

#include "engine/base/system/files.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct HttpRequest {
    std::string method;
    std::string path; ///< without the leading slash
    std::string bearerToken;
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;     ///< JSON
    std::string newToken; ///< sent as X-Authorization unless empty
};

/// Speaks HTTP/1.1, plain or over TLS, on a thread of its own. It knows nothing of the game.
class HttpServer {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        uint16_t port = 0;           ///< 0 takes any free one
        engine::Path tlsCertificate; ///< a PEM chain; plain HTTP when empty
        engine::Path tlsKey;
        size_t largestBody = 4 << 20;
        /// How long a connection may idle, or take over a header, a body or a reply.
        std::chrono::milliseconds patience = std::chrono::seconds(60);
    };

    /// To be called once, from any thread.
    using Respond = std::function<void(HttpReply)>;
    /// Runs on the network thread, so it must not wait.
    using Handler = std::function<void(HttpRequest, Respond)>;

    /// Takes the port, but serves nobody before `Start`.
    explicit HttpServer(const Settings& settings);
    /// No `Respond` may outlive the server.
    ~HttpServer();

    void Start(Handler handler);
    /// Takes no more requests, and gives those under way a moment to be answered.
    void Stop();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Url() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

} // namespace server
