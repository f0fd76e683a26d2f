#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/singleton.h"
#include "engine/base/system/files.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url; ///< http or https
    std::vector<HttpHeader> headers;
    std::string body;
    double timeout = 30; ///< real seconds for the whole exchange
};

struct HttpResponse {
    enum class Failure { None, Unreachable, TimedOut, Untrusted, TooLarge };

    Failure failure = Failure::None;
    std::string error; ///< in words, when there is a failure
    int status = 0;    ///< 0 when there is a failure
    std::vector<HttpHeader> headers;
    std::string body; ///< already decompressed

    /// Names are matched without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Sends any number of requests at once on a thread of its own. Redirects are followed, but the "Authorization"
/// header goes only to the server that it was addressed to.
class HttpClient : public Singleton<HttpClient> {
public:
    struct Settings {
        Path trustedCertificates; ///< a PEM file to trust instead of the system's roots
        size_t largestBody = 32 << 20;
    };

    HttpClient() : HttpClient(Settings()) {}
    explicit HttpClient(Settings settings);
    ~HttpClient();

    /// Resumes on the main loop, and never fails: a request that got no answer says so in its response.
    Task<HttpResponse> Send(HttpRequest request);

    /// Every finished exchange, just before its sender hears of it.
    Event<const HttpRequest&, const HttpResponse&> onExchange;

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};

} // namespace engine
