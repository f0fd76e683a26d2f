/*
 * Checks how a web socket pairs replies with requests, passes on other messages, times out, closes
 * and reconnects. A local server answers in capitals and sends an extra message before each
 * answer, while the replyTo option reads the leading number that ties an answer to its request.
 * Messages without such a number go to onMessage and collect in the fixture. Events may need
 * further frames to arrive, so the tests run some before looking at what was heard or counted.
 */
#include "engine/base/text/text.h"
#include "engine/net/web_socket.h"
#include "support/scene_test.h"
#include "support/web_socket_server.h"

namespace engine {
namespace {

using testing_support::WebSocketServer;

class WebSockets : public testing_support::SceneTest {
protected:
    /// Requests are "<id> text"; the server answers "<id> TEXT" unless told to stay silent.
    static WebSocketServer::Answer Shouting() {
        // "1 hop" is answered with "unasked" and then "1 HOP"; a text that ends in "silence" gets
        // no answer at all.
        return [](const std::string& text) -> std::vector<std::string> {
            if (text.ends_with("silence"))
                return {};
            std::string loud = text;
            std::ranges::transform(loud, loud.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
            return {"unasked", loud};
        };
    }

    static WebSocket::Options Numbered() {
        WebSocket::Options options{.headers = {{"Authorization", "Bearer secret"}}};
        // Takes the number before the first space: "1 HOP" replies to request 1, while "unasked"
        // has no space and so replies to nothing.
        options.replyTo = [](const std::string& text) -> std::optional<uint64_t> {
            return text.find(' ') == text.npos ? std::nullopt : ParseNumber<uint64_t>(text.substr(0, text.find(' ')));
        };
        return options;
    }

    /// Unasked messages, in the order they came.
    std::vector<std::string> heard;
    int closes = 0;

    // The subscriptions capture the fixture, which outlives the sockets because those are locals
    // of the test bodies.
    void Listen(WebSocket& socket) {
        socket.onMessage.Subscribe([this](const std::string& text) { heard.push_back(text); });
        socket.onClosed.Subscribe([this] { ++closes; });
    }
};

TEST_F(WebSockets, RepliesFindTheirRequestsAndTheRestIsHeardUnasked) {
    WebSocketServer server(Shouting());
    WebSocket socket;
    Listen(socket);
    ASSERT_TRUE(Await(socket.Connect(server.Address(), Numbered())));
    EXPECT_EQ(server.Authorization(), "Bearer secret");

    const auto first = socket.Request(1, "1 hop", 5);
    const auto second = socket.Request(2, "2 drop", 5);
    EXPECT_EQ(Await(first), "1 HOP");
    EXPECT_EQ(Await(second), "2 DROP");
    // The awaits above cover the replies; these frames leave time for the other messages to reach
    // the subscriber.
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"unasked", "unasked"}));
}

TEST_F(WebSockets, AnUnansweredRequestEndsAtItsTimeOutAndAClosedSocketAnswersNothing) {
    WebSocketServer server(Shouting());
    WebSocket socket;
    Listen(socket);
    ASSERT_TRUE(Await(socket.Connect(server.Address(), Numbered())));
    // Running out of time ends this one request and leaves the connection open.
    EXPECT_EQ(Await(socket.Request(7, "7 silence", 0.2)), std::nullopt);
    EXPECT_TRUE(socket.IsOpen());

    // The server goes away: whoever waits hears nothing, and the socket says it is closed at once.
    const auto waiting = socket.Request(8, "8 silence", 30);
    // The request has 30 seconds to run, so it is the drop that should end it, not its time-out.
    server.Drop();
    EXPECT_EQ(Await(waiting), std::nullopt);
    RunFrames(2);
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Await(socket.Request(9, "9 hop", 5)), std::nullopt);

    // And it can connect again.
    ASSERT_TRUE(Await(socket.Connect(server.Address(), Numbered())));
    EXPECT_EQ(Await(socket.Request(10, "10 back", 5)), "10 BACK");
    // A close asked for on this side raises onClosed too, which makes it the second after the
    // server's drop.
    Await(socket.Close());
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_EQ(closes, 2);
}

TEST_F(WebSockets, ASecondCloseWhileTheFirstIsUnderWayWaitsForItAndDoesNothingMore) {
    WebSocketServer server(Shouting());
    WebSocket socket;
    Listen(socket);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(Await(socket.Connect(server.Address(), Numbered())));
        // Both calls come before any wait, so the second finds the first still under way. The
        // second is awaited first, to show that it finishes by itself.
        const auto first = socket.Close();
        const auto second = socket.Close();
        Await(second);
        Await(first);
        RunFrames(2);
        EXPECT_FALSE(socket.IsOpen());
        // One notification per round, though Close was called twice.
        EXPECT_EQ(closes, round);
    }
}

TEST_F(WebSockets, ConnectingFailsWithAReason) {
    std::string refused;
    {
        // The server lives just for this block, which leaves a well-formed address where nobody
        // listens any more.
        const WebSocketServer gone(Shouting());
        refused = gone.Address();
    }
    WebSocket socket;
    // Besides the dead server, this tries a URL of another scheme and one without a host.
    for (const std::string& url : {refused, std::string("http://127.0.0.1:1"), std::string("ws://")}) {
        EXPECT_FALSE(Await(socket.Connect(url))) << url;
        EXPECT_FALSE(socket.LastError().empty()) << url;
        EXPECT_FALSE(socket.IsOpen());
    }
}

} // namespace
} // namespace engine
