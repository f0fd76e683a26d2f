/*
 * Times the listing of accessory groups on a server that holds 10,000 of them. Fifty publisher
 * threads first sign in and save 200 generated groups each, and the run stops unless the server
 * took them all. One further player then sends four kinds of filter, 40 times each over a single
 * connection, and the median wait of each kind becomes a counter. The generated names and car
 * models decide how many groups a filter finds, so changes to them must leave every filter a full
 * page.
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
using Members = engine::Json::Members;

constexpr int publishers = 50;
constexpr int groupsEach = 200; // 10,000 in all
constexpr int listsPerFilter = 40;

// The device name is put between quotes as it is, so it must hold nothing that JSON would need
// escaped.
std::string SignIn(HttpConnection& connection, const std::string& device) {
    return connection
        .Exchange(HttpConnection::Request("POST", "login/with/deviceid", "", fmt::format("\"{}\"", device)))
        .newToken;
}

/// A group of four parts, as the game publishes it.
std::string Group(int publisher, int number) {
    const std::string id = fmt::format("bench-{}-{}", publisher, number);
    engine::Json::Array parts;
    // Part ids stay within 1 to 20 and wrap round: group 18 gets parts 19, 20, 1 and 2.
    for (int part = 0; part < 4; ++part)
        parts.push_back(Members{{"id", 1 + (number + part) % 20},
                                {"uID", fmt::format("{}-{}", id, part)},
                                {"position", Members{{"x", 0.1 * part}, {"y", 1.0}, {"z", 0.5}}}});
    // Every seventh group is a Chrome one, counted from 0: 29 of a publisher's 200, or 1,450 in
    // all, for the search by name.
    const std::string name = fmt::format("{} group {}", number % 7 == 0 ? "Chrome" : "Tail fins", number);
    const Members value{{"id", id}, {"name", name}, {"parts", parts}, {"isMirrored", true}};
    // Every third group is for the Regent, 67 of a publisher's 200, or 3,350 in all, for the
    // search by car.
    return engine::Json(Members{{"id", id},
                                {"type", "accgroups"},
                                {"read", 9},
                                {"write", 1},
                                {"name", name},
                                {"vehicleRef", number % 3 == 0 ? "Regent" : "Bellwether"},
                                {"value", value}})
        .Dump();
}

/// Gives how many the server stored.
int Publish(const std::string& url, int publisher) {
    HttpConnection connection(url);
    const std::string token = SignIn(connection, fmt::format("publisher-{}", publisher));
    int stored = 0;
    for (int number = 0; number < groupsEach; ++number) {
        const auto reply = connection.Exchange(
            HttpConnection::Request("POST", "data/container/accgroups/save", token, Group(publisher, number)));
        // A reply of 200 with the body null counts as not stored.
        stored += reply.status == 200 && reply.body != "null";
    }
    return stored;
}

/// A page of the community's groups, over 10,000 of them, as the browser asks for it: the newest, the most
/// installed, by a part of the name, and by car model. Each figure is the median of its requests.
void AccessoryGroupsList(benchmark::State& state) {
    const engine::TemporaryFolder folder;
    const ServerProcess server(folder.path);
    std::atomic<int> stored = 0;
    {
        // The publishers add to one atomic total. Leaving the block joins them, so the total is
        // final when it is checked.
        std::vector<std::jthread> threads;
        for (int publisher = 0; publisher < publishers; ++publisher)
            threads.emplace_back([&, publisher] { stored += Publish(server.url, publisher); });
    }
    if (stored != publishers * groupsEach)
        return state.SkipWithError("the server did not store every group");
    HttpConnection connection(server.url);
    const std::string token = SignIn(connection, "browser");
    // The counter's name, with the fields that differ from an empty filter. CHROME is in capitals
    // while the stored names say Chrome, so a full page needs a search that ignores case.
    const std::pair<const char*, Members> filters[] = {
        {"newestMs", {{"lastModified", true}}},
        {"mostInstalledMs", {{"mostInstalled", true}}},
        {"byNameMs", {{"lastModified", true}, {"name", "CHROME"}}},
        {"byCarMs", {{"vehicleRef", "Regent"}}},
    };
    for (auto _ : state) {
        for (const auto& [counter, criteria] : filters) {
            // Built afresh for each kind, so that the criteria of one do not leak into the next.
            Members filter{{"name", ""},
                           {"clubID", ""},
                           {"ownerID", ""},
                           {"vehicleRef", ""},
                           {"lastCreated", false},
                           {"lastModified", false},
                           {"mostInstalled", false},
                           {"mostLiked", false},
                           {"Pagination", Members{{"page", 0}, {"perPage", 40}, {"total", 40}}}};
            // The found member is written to without a check, so a criterion must name one of the
            // fields above.
            for (const auto& [key, value] : criteria)
                std::ranges::find(filter, key, &Members::value_type::first)->second = value;
            const std::string body = engine::Json(filter).Dump();
            std::vector<double> waits;
            for (int i = 0; i < listsPerFilter; ++i) {
                // The wait covers building the request and the whole exchange, but not the parsing
                // of the reply, which comes after the clock is read.
                const auto start = Clock::now();
                const auto reply =
                    connection.Exchange(HttpConnection::Request("POST", "data/container/accgroups/list", token, body));
                waits.push_back(Milliseconds(Clock::now() - start).count());
                // Every filter matches more than 40 groups, so a shorter page means a wrong answer
                // and not a small market of matches.
                if (reply.status != 200 || engine::Json::Parse(reply.body).At("list").AsArray().size() != 40)
                    return state.SkipWithError("a list came back short");
            }
            std::ranges::sort(waits);
            // Of 40 sorted waits this is the one at index 20, the upper of the middle two.
            state.counters[counter] = waits[waits.size() / 2];
        }
    }
    state.counters["groups"] = stored.load();
}

BENCHMARK(AccessoryGroupsList)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
