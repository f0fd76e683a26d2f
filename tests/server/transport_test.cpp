/*
 * Checks how the server treats HTTP itself: malformed bodies, odd headers, slow or numerous
 * connections, and TLS. Most tests talk through raw connections, so that they can announce a body
 * without sending it or stop halfway, and several start a second server with tighter limits on the
 * fixture's data. The crowd test runs the server as a process of its own in order to measure its
 * memory. Where the connection gives no HTTP answer, the tests expect status 0.
 */
#include "server/api/route.h"
#include "server/server_test.h"
#include "support/server_process.h"

namespace testing_support {
namespace {

using Transport = ServerTest;

TEST_F(Transport, EveryRouteTurnsAwayWhatIsNotItsJson) {
    // Valid JSON of the wrong shape: bare values, nested arrays, a text with a null character, a
    // number too large for 64 bits, and containers where an id would be.
    const std::string mistyped[] = {
        "null", "true", "[[]]", R"("\u0000' OR 1=1")", R"({"type":99999999999999999999})", R"({"id":{},"UID":[]})"};
    for (const server::Route& route : server::Routes()) {
        if (route.method != "POST")
            continue;
        // Opening brackets nested as deeply as the route's size limit allows, up to 100,000, so
        // that the body is refused for its content with 400 and not for its size with 413.
        const std::string deep(std::min<size_t>(route.largestBody, 100'000), '[');
        for (const std::string& body :
             {std::string(), std::string("{"), std::string("\"\xff\""), deep, std::string("1e999")})
            EXPECT_EQ(ann.Send("POST", route.path, body).status, 400) << route.path;
        // A route may make do with such a body or refuse it, but it must not fail with a server
        // error.
        for (const std::string& body : mistyped)
            EXPECT_THAT(ann.Send("POST", route.path, body).status, testing::AnyOf(200, 400)) << route.path << body;
    }
    EXPECT_EQ(ann.Balance("Money"), 1000);
}

TEST_F(Transport, AnswersOddRequestsByTheirStatus) {
    // Only a signed-in caller gets as far as the size of a body.
    const std::string signedIn = "Authorization: Bearer " + ann.token + "\r\n";
    // Most rows send headers without the body they announce, so the status has to come from the
    // headers alone. They also fix the order of the checks: an unknown path gives 404 and a
    // missing or bad token 401, both before the size gives 413. Chunk sizes are hexadecimal, so
    // 7d0 announces the same 2000 bytes as the row above it.
    const std::pair<std::string, int> cases[] = {
        {"GET /nowhere HTTP/1.1\r\n\r\n", 404},
        {"DELETE /health HTTP/1.1\r\n\r\n", 404},
        {"\x01\x02 nonsense\r\n\r\n", 400},
        {"POST /vehicles/buy HTTP/1.1\r\n" + signedIn + "Content-Length: 999999999\r\n\r\n", 413},
        {"POST /vehicles/buy HTTP/1.1\r\n" + signedIn + "Transfer-Encoding: chunked\r\n\r\nfffffff\r\n", 413},
        {"POST /vehicles/buy HTTP/1.1\r\n" + signedIn + "Content-Length: 2\r\nExpect: 100-continue\r\n\r\n", 100},
        {"POST /vehicles/rename HTTP/1.1\r\n" + signedIn + "Content-Length: 100000\r\n\r\n", 404},
        {"POST /vehicles/my/rename HTTP/1.1\r\n" + signedIn + "Content-Length: 100000\r\n\r\n", 413},
        {"POST /vehicles/buy HTTP/1.1\r\nContent-Length: 4000000\r\nExpect: 100-continue\r\n\r\n", 401},
        {"POST /vehicles/buy HTTP/1.1\r\nAuthorization: Bearer a.b.c\r\nContent-Length: 4000000\r\n\r\n", 401},
        {"POST /login/with/deviceid HTTP/1.1\r\nContent-Length: 2000\r\n\r\n", 413},
        {"POST /login/with/deviceid HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n7d0\r\n", 413},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(HttpConnection(server.Url()).Exchange(request).status, status) << request;
    // A refused body that has been sent all the same does not cost its sender the reply.
    for (const char* token : {"", ann.token.c_str()}) {
        // Two MiB, sent in full. The first character of an empty token is the terminating zero, so
        // the stranger expects 401 and Ann 413.
        const std::string body(2 << 20, ' ');
        EXPECT_EQ(
            HttpConnection(server.Url()).Exchange(HttpConnection::Request("POST", "player/stats", token, body)).status,
            *token ? 413 : 401);
    }

    // 300,000 zeros, which with their commas and brackets make at least 600,001 characters.
    const Json tinyValues = Json::Array(300'000, 0);
    EXPECT_EQ(ann.Send("POST", "feedback/report", tinyValues.Dump()).status, 413);
}

TEST_F(Transport, AStalledConnectionDisturbsNobodyAndIsDropped) {
    settings.http.patience = 500ms;
    const server::Server impatient(settings);
    HttpConnection stalled(impatient.Url());
    // Announces 50 bytes and sends one, so the server is left waiting for 49 that never come.
    stalled.Send("POST /vehicles/buy HTTP/1.1\r\nAuthorization: Bearer " + ann.token +
                 "\r\nContent-Length: 50\r\n\r\n{");
    ann.url = impatient.Url();
    EXPECT_EQ(ann.Balance("Money"), 1000);
    EXPECT_EQ(stalled.Receive().status, 0);
}

TEST_F(Transport, ConnectionsAreLimitedOverallAndForEachAddress) {
    settings.http.mostConnections = 5;
    settings.http.mostConnectionsPerAddress = 3;
    const server::Server crowded(settings);
    const auto health = [&](const char* from) {
        return HttpConnection(crowded.Url(), from).Exchange(HttpConnection::Request("GET", "health", "")).status;
    };
    // Three idle connections fill the share of the first address, so its fourth gets no answer
    // while another address is still served. Two more bring the total to five, and then even an
    // address with no connection is turned away.
    std::deque<HttpConnection> idle;
    for (const char* from : {"127.0.0.1", "127.0.0.1", "127.0.0.1"})
        idle.emplace_back(crowded.Url(), from);
    EXPECT_EQ(health("127.0.0.1"), 0);
    EXPECT_EQ(health("127.0.0.2"), 200);
    for (const char* from : {"127.0.0.2", "127.0.0.3"})
        idle.emplace_back(crowded.Url(), from);
    EXPECT_EQ(health("127.0.0.4"), 0);

    // Closes one connection of the first address. The server may take a moment to notice, so the
    // check is repeated for about two seconds before it counts as failed.
    idle.pop_front();
    int status = 0;
    for (int attempt = 0; attempt < 100 && status == 0; ++attempt, std::this_thread::sleep_for(20ms))
        status = health("127.0.0.1");
    EXPECT_EQ(status, 200);
}

TEST_F(Transport, BodiesUnderWayShareABudget) {
    // 1,048,576 bytes: room for one body of 600,000 but not for two. The first holds its share
    // from the moment it is announced, though only one byte of it has arrived.
    settings.http.bodyBudget = 1 << 20;
    const server::Server frugal(settings);
    const std::string header =
        "POST /vehicles/buy HTTP/1.1\r\nAuthorization: Bearer " + ann.token + "\r\nContent-Length: 600000\r\n\r\n";
    HttpConnection first(frugal.Url());
    first.Send(header + "[");
    EXPECT_EQ(HttpConnection(frugal.Url()).Exchange(header).status, 503);
    ann.url = frugal.Url();
    EXPECT_EQ(ann.Balance("Money"), 1000);

    // Completes the first body, an array that is never closed, hence 400. The next line gets 400
    // and not 503, which shows that the first body's share was given back.
    EXPECT_EQ(first.Exchange(std::string(599'999, ' ')).status, 400);
    EXPECT_EQ(HttpConnection(frugal.Url()).Exchange(header + std::string(600'000, ' ')).status, 400);
}

TEST(Crowds, AThousandTricklingBodiesTakeNeitherMemoryNorTheServer) {
    // Under the address sanitizer freed memory is kept aside, up to 256 MiB, to catch late uses; none of that is the
    // server's. It is asked to keep less.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    // Set before the server process starts, because a process takes over the environment as it is
    // at its start. The caller's own options are kept in front.
    setenv("ASAN_OPTIONS", fmt::format("{}:quarantine_size_mb=16", sanitizerOptions ? sanitizerOptions : "").c_str(),
           1);
    const engine::TemporaryFolder folder;
    const ServerProcess process(folder.path);
    const Player ann(process.url, "device-of-ann");
    const Player mallory(process.url, "device-of-mallory");
    // 4 MiB each, so a thousand bodies announce about 4000 MiB, against a peak of less than 200
    // allowed at the end.
    constexpr size_t announced = 4 << 20;

    // Half are strangers, and half have signed in; they come from several addresses, and Ann from another.
    std::deque<HttpConnection> crowd;
    for (int i = 0; i < 1000; ++i) {
        const std::string from = fmt::format("127.0.0.{}", 2 + i % 8);
        const bool signedIn = i % 2;
        crowd.emplace_back(process.url, from.c_str())
            .Send(fmt::format("POST /{} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n",
                              signedIn ? "vehicles/buy" : "vehicles/icon/save", signedIn ? mallory.token : "",
                              announced));
    }
    const std::string trickle(1 << 10, ' ');
    for (int round = 0; round < 10; ++round) {
        for (const HttpConnection& connection : crowd)
            connection.Send(trickle);
        EXPECT_EQ(ann.Send("GET", "currency/my").status, 200);
    }
    // Then each sends the rest at once, which only those that were let in can.
    const std::string rest(announced - 10 * trickle.size(), ' ');
    for (size_t i = 0; i < crowd.size(); ++i) {
        crowd[i].Send(rest);
        if (i % 100 == 0)
            EXPECT_EQ(ann.Send("GET", "currency/my").status, 200);
    }

    EXPECT_LT(process.PeakMebibytes(), 200);
    // The signed-in half posted blanks to the buying route under Mallory's token, and her wallet
    // must still match Ann's.
    EXPECT_EQ(ann.Balance("Money"), mallory.Balance("Money"));
}

TEST_F(Transport, SpeaksTlsWhenGivenACertificate) {
    const auto run = [&](const std::string& command) {
        return std::system(fmt::format("cd '{}' && {} 2>/dev/null", folder.path.string(), command).c_str());
    };
    // The certificate signs itself, so the client below can be given the same file as its
    // authority. Without a working openssl command the test stops here.
    ASSERT_EQ(run("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -keyout key.pem -out cert.pem"), 0);
    settings.http = {.tlsCertificate = folder.path / "cert.pem", .tlsKey = folder.path / "key.pem"};
    const server::Server secure(settings);
    ASSERT_TRUE(secure.Url().starts_with("https://"));

    EXPECT_EQ(HttpConnection(secure.Url()).Exchange(HttpConnection::Request("GET", "health", "")).status, 0);
    // With -verify_return_error a certificate that does not verify ends the handshake, so the
    // reply file holds a 200 only if TLS and certificate both worked. The substr drops the scheme:
    // std::size counts the terminating zero too, so 9 - 1 = 8 characters, leaving host and port.
    run(R"(printf 'GET /health HTTP/1.1\r\nConnection: close\r\n\r\n' | openssl s_client -quiet -CAfile cert.pem)"
        " -verify_return_error >reply -connect " +
        secure.Url().substr(std::size("https://") - 1));
    EXPECT_THAT(engine::ReadTextFile(folder.path / "reply"), testing::StartsWith("HTTP/1.1 200"));
}

} // namespace
} // namespace testing_support
