/*
 * Checks how an API client turns server replies into a value, a report and perhaps a new token.
 * Each test starts a server of its own, scripted in all tests but the last, awaits one call
 * through a client from ClientOf, and then reads what the error callbacks left in the fixture's
 * report string. The last test starts the game's own server over TLS and swaps the fixture's HTTP
 * client halfway through.
 */
#include "engine/net/http_client.h"
#include "game/api/api_client.h"
#include "game/api/storage/storage_service.h"
#include "game/core/records/rich_presence.h"
#include "server/server.h"
#include "support/scene_test.h"
#include "support/scripted_server.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing_support::ScriptedServer;

class ApiClients : public testing_support::SceneTest {
protected:
    // The three callbacks write to the fixture through this, each overwriting the last message, so
    // report holds only the latest one and a client must be done reporting before the fixture
    // goes. The token starts as "old", which makes a renewed one visible.
    std::shared_ptr<APIClient> ClientOf(const std::string& address) {
        const auto client = std::make_shared<APIClient>(address);
        const auto note = [this](const std::string& message) { report = message; };
        client->OnUnauthorized([note] { note("unauthorized"); }).OnNetworkError(note).OnServerError(note);
        client->bearerToken = "old";
        return client;
    }

    // Optional so that a test can put a client with other settings in its place; emplace destroys
    // the old one first.
    std::optional<HttpClient> http{std::in_place};
    std::string report;
};

TEST_F(ApiClients, EveryKindOfReplyEndsInAValueAndTheRightReport) {
    const std::string renewal = "X-Authorization: new\r\n";
    struct Case {
        std::string reply;
        bool value;
        std::string report;
        std::string token;
    };
    // A renewed token is taken only along with a 200 whose body parses: the <html> and 201 rows
    // carry the same header and keep "old". A byte order mark before the JSON is tolerated. The
    // last row sends no HTTP reply at all.
    const Case cases[] = {
        {ScriptedServer::Reply(200, "true", renewal), true, "", "new"},
        {ScriptedServer::Reply(200, "\xEF\xBB\xBFtrue"), true, "", "old"},
        {ScriptedServer::Reply(200, "<html>", renewal), false, "Network error: ", "old"},
        {ScriptedServer::Reply(200, ""), false, "Network error: ", "old"},
        {ScriptedServer::Reply(201, "true", renewal), false, "refused", "old"},
        {ScriptedServer::Reply(500, "true"), false, "refused", "old"},
        {ScriptedServer::Reply(401, "true"), false, "unauthorized", "old"},
        {"", false, "Server error: ", "old"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply);
        report.clear();
        const ScriptedServer server([&](const std::string&) { return each.reply; });
        const auto client = ClientOf(server.Address());
        EXPECT_EQ(Await(client->GetAsync<bool>("check", [&] { report = "refused"; })), each.value);
        // Compares only the start of the report, since the details after the colon vary. Where no
        // report is expected the length is 1 rather than 0, so that any message at all fails the
        // comparison.
        EXPECT_EQ(report.substr(0, std::max<size_t>(each.report.size(), 1)), each.report);
        EXPECT_EQ(client->bearerToken, each.token);
    }

    // The answer comes after 400 ms, far later than the client's timeout of 0.1 allows, so the
    // wait must end by itself and count as a network error.
    const ScriptedServer silent([](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return std::string();
    });
    const auto client = ClientOf(silent.Address());
    client->timeout = 0.1;
    EXPECT_FALSE(Await(client->GetAsync<bool>("check")));
    EXPECT_THAT(report, testing::StartsWith("Network error: "));
}

TEST_F(ApiClients, APostCarriesTheTokenAndPlainTextJson) {
    // Sends the whole request back as a JSON string, so the value awaited is the request's own
    // text: request line first, headers between, body last.
    const ScriptedServer echo(
        [](const std::string& request) { return ScriptedServer::Reply(200, ToJsonText(request)); });
    EXPECT_THAT(Await(ClientOf(echo.Address())->SendAsync<std::string>("a/B", RichPresence())),
                testing::AllOf(testing::StartsWith("POST /a/B "), HasSubstr("Authorization: Bearer old"),
                               HasSubstr("text/plain; charset=utf-8"), testing::EndsWith(R"({"uid":null,"state":0})")));
}

TEST_F(ApiClients, AStorageObjectWithANullOwnerIsAFailedReadAndIsMadeOnceInstead) {
    std::mutex mutex;
    std::vector<std::string> asked;
    const ScriptedServer server([&](const std::string& request) {
        // The space after "my" is the one that ends the path in the request line, so a longer path
        // would not match.
        const bool creating = request.find("/player/storage/create/my ") != request.npos;
        const std::scoped_lock lock(mutex);
        asked.push_back(creating ? "create" : "get");
        return ScriptedServer::Reply(200, fmt::format(R"({{"id":"s1","owner":{},"type":"Kind","read":9,"write":1}})",
                                                      creating ? R"("ana")" : "null"));
    });
    const Services services(ClientOf(server.Address()));
    const auto stored =
        Await(Services::Get<StorageService>()->GetOrCreateMyStorageObject(UserStorageObjectMeta{.type = "Kind"}));
    EXPECT_EQ(stored.ownerID, UID("ana"));
    EXPECT_THAT(asked, testing::ElementsAre("get", "create"));
    // Heard as a network error, which the game answers with its no-connection dialog.
    EXPECT_THAT(report, testing::AllOf(testing::StartsWith("Network error: "), HasSubstr("owner")));
    EXPECT_LOGGED_ERROR("owner");
}

TEST_F(ApiClients, HttpsWorksOnlyWithACertificateThatIsTrusted) {
    const TemporaryFolder folder;
    const Path certificate = folder.path / "cert.pem";
    const Path key = folder.path / "key.pem";
    // The address stands in subjectAltName because an IP address is matched against that entry and
    // not against the CN. With -nodes the key has no passphrase, so nothing waits for input.
    const std::string make =
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -keyout '{}' -out '{}' "
                    "-addext subjectAltName=IP:127.0.0.1 2>/dev/null",
                    key.string(), certificate.string());
    ASSERT_EQ(std::system(make.c_str()), 0);
    const server::Server secure({.dataFolder = folder.path, .http = {.tlsCertificate = certificate, .tlsKey = key}});

    EXPECT_TRUE(Await(ClientOf(secure.Url())->GetAsync<Json>("health")).IsNull());
    EXPECT_THAT(report, testing::AllOf(testing::StartsWith("Server error: "), HasSubstr("certificate")));

    // The certificate is self-signed, so it serves as its own root once the HTTP client is given
    // it. The server stays the same; only the client's settings differ from the failed call above.
    http.emplace(HttpClient::Settings{.trustedCertificates = certificate});
    EXPECT_TRUE(Await(ClientOf(secure.Url())->GetAsync<Json>("health")).IsObject());
}

} // namespace
} // namespace game
