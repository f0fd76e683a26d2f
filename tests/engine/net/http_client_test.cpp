/*
 * Runs the HTTP client against small scripted servers in the same process and checks what is sent,
 * how replies are decoded and how failures are classed. A test sends a request, which gives
 * something to wait on, and Await yields the finished response. Latches shared with the server
 * callbacks fix the order of events where timing matters.
 */
#include "engine/net/http_client.h"
#include "support/scene_test.h"
#include "support/scripted_server.h"

#include <latch>

namespace engine {
namespace {

using testing::HasSubstr;
using testing_support::ScriptedServer;
using Failure = HttpResponse::Failure;

class Http : public testing_support::SceneTest {
protected:
    // The small limit lets a 2000 byte reply count as too large.
    HttpClient client{{.largestBody = 1000}};
};

TEST_F(Http, RequestsRunSideBySideAndCarryHeadersAndBody) {
    std::latch bothArrived(2);
    const ScriptedServer echo([&](const std::string& request) {
        // Neither request is answered until both have come in, so a client that sent them one
        // after the other would get stuck here.
        bothArrived.arrive_and_wait();
        // The request itself is the reply's body, which lets the test read what went over the
        // wire.
        return ScriptedServer::Reply(201, request, "X-Authorization:\r\n");
    });
    const auto get = client.Send({.url = echo.Address() + "/health"});
    // A line break inside a header value must not start a new header: it is dropped, and the value
    // arrives as "aInjected: b".
    const auto post = client.Send({"POST", echo.Address(), {{"Authorization", "a\r\nInjected: b"}}, "\"body\""});

    EXPECT_THAT(Await(get).body, testing::StartsWith("GET /health "));
    const HttpResponse response = Await(post);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.Header("x-authorization"), "");
    EXPECT_THAT(response.body, testing::AllOf(HasSubstr("Authorization: aInjected: b"), HasSubstr("\r\n\r\n\"body\"")));
}

TEST_F(Http, CompressedRepliesAreUnpacked) {
    const std::pair<std::string, const char*> cases[] = {{"gzip", "H4sIAAAAAAAAA8vIL1DIgGAA31QWRAsAAAA="},
                                                         {"deflate", "eJzLyC9QyIBgABhxBBY="}};
    for (const auto& [encoding, packed] : cases) {
        const ScriptedServer server([&](const std::string&) {
            const Bytes body = FromBase64(packed).value();
            return ScriptedServer::Reply(200, std::string(AsText(body)), "Content-Encoding: " + encoding + "\r\n");
        });
        // Both encodings hold the same text, so the encoding is printed to tell which one failed.
        EXPECT_EQ(Await(client.Send({.url = server.Address()})).body, "hop hop hop") << encoding;
    }
}

TEST_F(Http, FailuresAreToldApart) {
    // Declared before the server, and so destroyed after it, because the server's callback waits
    // on it.
    std::latch gaveUp(1);
    const ScriptedServer server([&](const std::string& request) {
        if (request.starts_with("GET /slow"))
            gaveUp.wait();
        return request.starts_with("GET /large") ? ScriptedServer::Reply(200, std::string(2000, 'x')) : "garbage";
    });
    EXPECT_EQ(Await(client.Send({.url = server.Address() + "/slow", .timeout = 0.1})).failure, Failure::TimedOut);
    // Releases the callback still held up by the slow request, but not before the client has timed
    // out.
    gaveUp.count_down();
    EXPECT_EQ(Await(client.Send({.url = server.Address() + "/large"})).failure, Failure::TooLarge);
    // The reply "garbage" is no HTTP response, and it counts as Unreachable just like a scheme
    // other than HTTP below.
    EXPECT_EQ(Await(client.Send({.url = server.Address()})).failure, Failure::Unreachable);
    EXPECT_EQ(Await(client.Send({.url = "file:///etc/hostname"})).failure, Failure::Unreachable);
}

} // namespace
} // namespace engine
