/*
 * Times what players ask of a server with 100,000 accounts. CrowdedServer starts a server once to
 * sign in a viewer and an owner, stops it, writes the crowd straight into the database, then
 * starts a second server on the same folder. Crowd shares that one instance among the benchmarks,
 * which build their requests first, have Time send them, and repeat one untimed to count what it
 * found.
 */
#include "engine/base/json/json.h"
#include "server/store/database.h"
#include "support/http_connection.h"
#include "support/server_process.h"

#include <benchmark/benchmark.h>

namespace {

using testing_support::HttpConnection;
using testing_support::ServerProcess;
using Clock = std::chrono::steady_clock;

constexpr int players = 100'000;
constexpr int cars = 50;

/// A server whose database holds many players, one of whom has many cars, and a signed-in player to look at them.
struct CrowdedServer {
    CrowdedServer() {
        {
            // This process must be gone before the rows are written below, so it lives in a scope
            // of its own.
            const ServerProcess empty(folder.path);
            HttpConnection connection(empty.url);
            viewerToken = SignIn(connection, "viewer");
            const std::string ownerToken = SignIn(connection, "owner");
            owner =
                engine::Json::Parse(connection.Exchange(HttpConnection::Request("GET", "profile/my", ownerToken)).body)
                    .At("UID")
                    .AsText();
        }
        server::Database db(folder.path / "server.db");
        // One transaction holds the three inserts, and it is committed before the second server
        // starts, so that server finds every row.
        db.Run("BEGIN");
        // The recursive query counts from 1 to players, so one statement yields crowd1 with the
        // nick Hopper1 up to crowd100000.
        db.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
               " INSERT INTO players (id, nick, avatar, created_at, presence) SELECT 'crowd' || i, 'Hopper' || i,"
               " '', 0, 0 FROM n",
               players);
        db.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
               " INSERT INTO vehicles (vin, model, owner, bought_at, private, statics, tuning)"
               " SELECT 'Bellwether_' || i, 'Bellwether', ?, i, 0, '[]', '{}' FROM n",
               cars, owner);
        // Each car gets one like, and as a rowid is unique, each comes from a different crowd id.
        db.Run("INSERT INTO likes SELECT vin, 'crowd' || rowid, 0 FROM vehicles WHERE owner = ?", owner);
        db.Run("COMMIT");
        server.emplace(folder.path);
    }

    static std::string SignIn(HttpConnection& connection, const std::string& device) {
        return connection
            .Exchange(HttpConnection::Request("POST", "login/with/deviceid", "", fmt::format("\"{}\"", device)))
            .newToken;
    }

    /// The milliseconds of each, and false if one failed.
    bool Time(benchmark::State& state, const std::vector<std::string>& requests) {
        // One iteration sends the whole list in order over one connection, opened before the clock
        // starts. A failure leaves the loop early, and the caller must then report it to the
        // benchmark.
        HttpConnection connection(server->url);
        for (auto _ : state) {
            const auto start = Clock::now();
            for (const std::string& request : requests)
                if (connection.Exchange(request).status != 200)
                    return false;
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        return true;
    }

    // Declared first, so it is destroyed last, after the server that works in it.
    const engine::TemporaryFolder folder;
    std::string viewerToken;
    std::string owner;
    std::optional<ServerProcess> server;
};

CrowdedServer& Crowd() {
    static CrowdedServer crowd;
    return crowd;
}

/// A part of a name that a thousand players share, its next page, and a name that nobody has, which reads them all.
void NicknameSearch(benchmark::State& state, const char* query, int from) {
    CrowdedServer& crowd = Crowd();
    const std::string request = HttpConnection::Request("POST", "profile/search/nick", crowd.viewerToken,
                                                        fmt::format(R"({{"Query":"{}","IndexFrom":{}}})", query, from));
    if (!crowd.Time(state, {request}))
        return state.SkipWithError("a request failed");
    const std::string found = HttpConnection(crowd.server->url).Exchange(request).body;
    state.counters["found"] = static_cast<double>(engine::Json::Parse(found).AsArray().size());
}
// Ignoring case, hopper123 is in 111 nicks: Hopper123, Hopper1230 to 1239 and Hopper12300 to
// 12399. Starting from 50 therefore still falls among them.
BENCHMARK_CAPTURE(NicknameSearch, shared, "hopper123", 0)
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NicknameSearch, nextPage, "hopper123", 50)
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NicknameSearch, nobody, "nobody", 0)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What the profile screen asks for when it opens on a player with fifty liked cars: the profile, the cars, the
/// lists, and the first car's record.
void ProfileWithFiftyCars(benchmark::State& state) {
    CrowdedServer& crowd = Crowd();
    // The quotes make the id a JSON string, which serves as a whole body and as the value of uid.
    const std::string id = fmt::format("\"{}\"", crowd.owner);
    const std::string& token = crowd.viewerToken;
    const std::vector<std::string> requests{
        HttpConnection::Request("POST", "profile/other", token, id),
        HttpConnection::Request("POST", "vehicles/list", token, id),
        HttpConnection::Request("POST", "followers/load", token,
                                fmt::format(R"({{"uid":{},"lastmod":"0001-01-01T00:00:00Z"}})", id)),
        HttpConnection::Request("POST", "vehicles/preview", token, "\"Bellwether_1\""),
    };
    if (!crowd.Time(state, requests))
        return state.SkipWithError("a request failed");
    // Index 1 is the vehicles/list request, so the order of the list above matters here.
    const std::string list = HttpConnection(crowd.server->url).Exchange(requests[1]).body;
    state.counters["cars"] = static_cast<double>(engine::Json::Parse(list).At("Vehicles").AsArray().size());
}
BENCHMARK(ProfileWithFiftyCars)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
