/*
 * Measures the server from outside, as a separate process on an empty folder, over HTTP
 * connections. Under load, players sign in and repeat one request for a fixed time in KeepAsking,
 * and their waits become percentiles beside the server's peak memory. Some tests fill the server
 * first; the heavy-body test times a light reader while other threads post. An empty list of waits
 * means a failed request, and ends the benchmark with an error.
 */
#include "engine/base/json/json.h"
#include "support/http_connection.h"
#include "support/server_process.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

using testing_support::HttpConnection;
using testing_support::ServerProcess;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int connections = 64;
constexpr std::chrono::seconds loadTime{3};

/// One player who asks again as soon as answered. Gives every wait, or none if a request failed.
std::vector<double> KeepAsking(const std::string& url, int number, const char* method, const char* path,
                               const char* body) {
    HttpConnection connection(url);
    const std::string signIn =
        HttpConnection::Request("POST", "login/with/deviceid", "", fmt::format("\"{}\"", number));
    const std::string token = connection.Exchange(signIn).newToken;

    std::vector<double> waits;
    // The clock is read between requests, so one begun just before the end is still finished and
    // counted, and the loop can outlast loadTime.
    for (const auto end = Clock::now() + loadTime; Clock::now() < end;) {
        // The request is built before the clock starts. waits.size() counts 0, 1, 2 and so on, so
        // details holds "0", then "1"; a body without a placeholder ignores the number.
        const std::string request =
            HttpConnection::Request(method, path, token, fmt::format(fmt::runtime(body), waits.size()));
        const auto start = Clock::now();
        const HttpConnection::Reply reply = connection.Exchange(request);
        // A refusal can come with status 200 and the body false or null. Any failure drops the
        // waits gathered so far.
        if (reply.status != 200 || reply.body == "false" || reply.body == "null")
            return {};
        waits.push_back(Milliseconds(Clock::now() - start).count());
    }
    return waits;
}

/// The body is a format for the request's number, because SQLite does not write a row that has not changed.
void Load(benchmark::State& state, const ServerProcess& server, const char* method, const char* path,
          const char* body) {
    // Sized up front, so each thread writes its own element and nothing moves under the others; no
    // lock is needed.
    std::vector<std::vector<double>> waitsOf(connections);
    for (auto _ : state) {
        // Leaving the loop body joins the threads, so the iteration lasts until the last player is
        // done, and waitsOf is complete before it is read.
        std::vector<std::jthread> players;
        for (int i = 0; i < connections; ++i)
            players.emplace_back([&, i] { waitsOf[i] = KeepAsking(server.url, i, method, path, body); });
    }

    std::vector<double> waits;
    for (const std::vector<double>& some : waitsOf) {
        if (some.empty())
            return state.SkipWithError("a request failed");
        waits.insert(waits.end(), some.begin(), some.end());
    }
    std::ranges::sort(waits);
    state.counters["requests"] = {static_cast<double>(waits.size()), benchmark::Counter::kIsRate};
    // With 1000 sorted waits this is index 990, so nine come after it. The index stays below the
    // size for any count above zero, which the check above ensures.
    state.counters["p99Ms"] = waits[waits.size() * 99 / 100];
    state.counters["peakMiB"] = server.PeakMebibytes();
}

void ServerLoad(benchmark::State& state, const char* method, const char* path, const char* body) {
    const engine::TemporaryFolder folder;
    const ServerProcess server(folder.path);
    Load(state, server, method, path, body);
}

/// Players search a server of many clubs, each founded by a player of its own, for a part of a name.
void ClubSearch(benchmark::State& state) {
    constexpr int clubs = 2000;
    constexpr int founders = 16;
    const engine::TemporaryFolder folder;
    const ServerProcess server(folder.path);
    {
        std::vector<std::jthread> seeding;
        for (int thread = 0; thread < founders; ++thread)
            seeding.emplace_back([&, thread] {
                HttpConnection connection(server.url);
                // Thread 0 founds clubs 0, 16, 32 up to 1984, and thread 15 founds 15, 31 up to
                // 1999, so no number is left out or taken twice.
                for (int club = thread; club < clubs; club += founders) {
                    const std::string signIn =
                        HttpConnection::Request("POST", "login/with/deviceid", "", fmt::format("\"founder {}\"", club));
                    const std::string token = connection.Exchange(signIn).newToken;
                    connection.Exchange(
                        HttpConnection::Request("POST", "club/create", token, fmt::format("\"Club_{}\"", club)));
                }
            });
    }
    HttpConnection connection(server.url);
    const std::string token =
        connection.Exchange(HttpConnection::Request("POST", "login/with/deviceid", "", "\"searcher\"")).newToken;
    // Skipping 1999 clubs leaves exactly one when all 2000 exist. This checks the seeding, whose
    // own replies are not looked at.
    const std::string last = fmt::format(R"({{"ClubName":"","IndexFrom":{}}})", clubs - 1);
    if (engine::Json::Parse(connection.Exchange(HttpConnection::Request("POST", "club/search", token, last)).body)
            .AsArray()
            .size() != 1)
        return state.SkipWithError("the clubs were not all founded");
    // The search text changes with each request: b_1 is part of Club_1, Club_10 to Club_19 and so
    // on, 1111 names in all, while from b_2000 on no seeded name contains it.
    Load(state, server, "POST", "club/search", R"({{"ClubName":"b_{}","IndexFrom":0}})");
}

// One iteration is enough, as the work inside runs for a fixed time. Wall time counts, because the
// measured thread mostly waits for others.
void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ServerLoad, reads, "GET", "profile/my", "")->Apply(Once);
BENCHMARK(ClubSearch)->Apply(Once);
BENCHMARK_CAPTURE(ServerLoad, writes, "POST", "player/rich-presence", R"({{"state":2,"details":"{}"}})")->Apply(Once);

/// A purchase as large as the server takes, and with as many values, which is all in its build. It is refused, after
/// it has been read.
std::string LargestPurchase(HttpConnection&, const std::string& token) {
    constexpr size_t largestBody = 4 << 20;
    constexpr int mostValues = 200'000;
    const std::string start = R"({"transaction":{"sourceWallet":"Me","targetWallet":"Game.Shop.Autodealer",)"
                              R"("amount":{"MONEY":1}},"data":{"carID":"Nobody","VIN":"Nobody_0","tuning":{"decals":[)";
    const std::string end = "]}}}";
    const size_t values = mostValues - 10;
    // 4,194,304 bytes over 199,990 values gives 20 bytes each; rounding down keeps the body within
    // the limit.
    const size_t each = (largestBody - start.size() - end.size()) / values; // with its quotes and comma
    std::string body = start;
    // The first value has a space where the others have a comma, so all are equally long: 17
    // letters, two quotes and one separator.
    for (size_t i = 0; i < values; ++i)
        body += (i ? ",\"" : " \"") + std::string(each - 3, 'a' + i % 26) + '"';
    return HttpConnection::Request("POST", "vehicles/buy", token, body + end);
}

/// A save of the largest storage object that a player may keep, which is written each time.
std::string LargestObject(HttpConnection& connection, const std::string& token) {
    constexpr size_t largestValue = 256 << 10;
    // The object is created with an empty id, and the id in the answer goes into the save. Two
    // bytes are left for the value's quotes.
    const auto object = [&](std::string_view id) {
        return fmt::format(R"({{"id":"{}","type":"Heavy","read":1,"write":1,"value":"{}"}})", id,
                           std::string(largestValue - 2, 'x'));
    };
    const std::string created =
        connection.Exchange(HttpConnection::Request("POST", "player/storage/create/my", token, object(""))).body;
    const std::string id = engine::Json::Parse(created).At("id").AsText();
    return HttpConnection::Request("POST", "player/storage/save/my", token, object(id));
}

/// Eight players post the largest bodies that the server takes while another one reads; the figures are the reader's.
void ServerHeavyBodies(benchmark::State& state, std::string (*prepare)(HttpConnection&, const std::string& token)) {
    const engine::TemporaryFolder folder;
    const ServerProcess server(folder.path);
    std::vector<double> waits;
    std::atomic<int> posted = 0;
    for (auto _ : state) {
        std::vector<std::jthread> posters;
        std::atomic<bool> reading = true;
        for (int i = 0; i < 8; ++i)
            posters.emplace_back([&, i] {
                HttpConnection connection(server.url);
                const std::string signIn =
                    HttpConnection::Request("POST", "login/with/deviceid", "", fmt::format("\"heavy {}\"", i));
                const std::string request = prepare(connection, connection.Exchange(signIn).newToken);
                // The request is prepared once and sent again and again. A refused purchase still
                // counts as posted if its status is 200.
                while (reading)
                    posted += connection.Exchange(request).status == 200;
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // until they are all at it
        waits = KeepAsking(server.url, 100, "GET", "currency/my", "");
        reading = false;
    }
    if (waits.empty() || posted == 0)
        return state.SkipWithError("a request failed");
    std::ranges::sort(waits);
    state.counters["p50Ms"] = waits[waits.size() / 2];
    state.counters["p99Ms"] = waits[waits.size() * 99 / 100];
    state.counters["posts"] = {static_cast<double>(posted), benchmark::Counter::kIsRate};
    state.counters["peakMiB"] = server.PeakMebibytes();
}
BENCHMARK_CAPTURE(ServerHeavyBodies, purchases, LargestPurchase)->Apply(Once);
BENCHMARK_CAPTURE(ServerHeavyBodies, storage, LargestObject)->Apply(Once);

/// From starting the program on an empty folder to its first answer.
void ServerStart(benchmark::State& state) {
    for (auto _ : state) {
        const engine::TemporaryFolder folder;
        // The folder is made before the clock starts, and the server is stopped after the time is
        // taken, so neither is in the figure.
        const auto start = Clock::now();
        const ServerProcess server(folder.path);
        HttpConnection(server.url).Exchange(HttpConnection::Request("GET", "health", ""));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(ServerStart)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
