/*
 * Times two costs of custom rims: putting an edited rim on a car, and searching a server full of
 * published ones. The first works in the game's own scene, with a spawned car and a frame run
 * after each edit. The second talks HTTP to a server inside this process, whose rims are published
 * once and then shared by the four search benchmarks.
 */
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"
#include "server/server.h"
#include "support/http_connection.h"
#include "support/test_ground.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;
using testing_support::HttpConnection;

struct Studio {
    // This body runs while all members still live: tasks are abandoned first, so none is left to
    // work on nodes that Clear removes.
    ~Studio() {
        loop.AbandonTasks();
        scenes.Clear();
    }

    MainLoop loop;
    SceneTree scenes;
    testing_support::TestGround ground;
    CarSettings& car = ground.SpawnStock("Bellwether");
};

/// One part of a rim of twenty moved, as the rim editor leaves it, put on all four wheels, and the frame that
/// shows it.
void ApplyRimEditToFourWheels(benchmark::State& state) {
    Studio studio;
    auto rim = std::make_shared<RimData>();
    for (int i = 0; i < 20; ++i) {
        auto part = std::make_shared<RimsPartData>();
        // Ids 101 to 110 come up twice each: parts 3 and 13 both get 104.
        part->id = 101 + i % 10;
        part->uID = NewGuid();
        part->rotation = {static_cast<float>(i * 36), 0, 0};
        part->spin = i % 5 == 0;
        rim->parts.push_back(part);
    }
    int step = 0;
    for (auto _ : state) {
        // The right side of an assignment is evaluated first, so the index sees the raised step:
        // the first pass writes 0.01 to part 1.
        rim->parts[step % 20]->position.y = static_cast<float>(++step % 10) / 100;
        studio.car.vehicleTuner->rims.SetCustomRims(rim);
        studio.loop.RunFrame(Time::step);
    }
}
BENCHMARK(ApplyRimEditToFourWheels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly()
    ->UseRealTime();

/// A server with 10,000 published rims by ten authors, some of them installed, made once for every search.
struct PublishedRims {
    PublishedRims() {
        HttpConnection connection(server.Url());
        for (int author = 0; author < 10; ++author)
            tokens.push_back(connection
                                 .Exchange(HttpConnection::Request("POST", "login/with/deviceid", "",
                                                                   fmt::format("\"bench{}\"", author)))
                                 .newToken);
        for (int i = 0; i < 10'000; ++i) {
            // Doubled braces are literal ones to fmt. Rim 7 becomes g7 on Rim_2 with parts 108 and
            // 101, published by author 7.
            const std::string rim = fmt::format(
                R"({{"GID":"g{}","name":"Rim number {}","installs":0,"data":{{"rimBaseID":"Rim_{}","parts":[)"
                R"({{"id":{},"uID":"p"}},{{"id":101,"uID":"q"}}]}},"lastUpdate":0,"gameVersion":"0.1.0","UID":null,)"
                R"("IsPublic":true}})",
                i, i, 1 + i % 6, 101 + i % 10);
            // Adds one for each reply of "true", so that the benchmark can refuse to run on an
            // incomplete set.
            published +=
                connection.Exchange(HttpConnection::Request("POST", "rims/publish", tokens[i % 10], rim)).body ==
                "true";
        }
        // Goes through every fifth rim once, g0 to g9995. The sender is never the rim's author:
        // g15 belongs to author 5 and is sent by author 4.
        for (int i = 0; i < 2'000; ++i)
            connection.Exchange(HttpConnection::Request("POST", "rims/up/rating", tokens[(i + 1) % 10],
                                                        fmt::format("\"g{}\"", i * 5 % 10'000)));
    }

    // The folder is declared before the server, so it outlives it. Both exist before the
    // constructor's body asks for the URL.
    const engine::TemporaryFolder folder;
    const server::Server server{{.dataFolder = folder.path / "server"}};
    std::vector<std::string> tokens;
    int published = 0;
};

/// A page of the community's rims among 10,000, for each way of sorting.
void FindAmong10000Rims(benchmark::State& state, const char* sorting, int from, const char* name) {
    // Google Benchmark calls this function several times for each registration; a static keeps the
    // slow publishing to the first call.
    static const PublishedRims rims;
    if (rims.published != 10'000)
        return state.SkipWithError("the rims could not be published");
    HttpConnection connection(rims.server.Url());
    const std::string search = fmt::format(
        R"({{"indexFrom":{},"Sorting":"{}","AccName":"{}","ClubName":null,"UID":null}})", from, sorting, name);
    for (auto _ : state) {
        const auto reply = connection.Exchange(HttpConnection::Request("POST", "rims/find", rims.tokens[0], search));
        // A reply under 100 bytes counts as a failure, so that a nearly empty answer is not timed
        // as a quick search.
        if (reply.status != 200 || reply.body.size() < 100)
            return state.SkipWithError("the search failed");
    }
}
BENCHMARK_CAPTURE(FindAmong10000Rims, installs, "INSTALLS", 9000, "")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->UseRealTime();
// The text occurs in 111 names: 99, 990 to 999 and 9900 to 9999.
BENCHMARK_CAPTURE(FindAmong10000Rims, name, "FIND_NAME", 20, "number 99")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->UseRealTime();
BENCHMARK_CAPTURE(FindAmong10000Rims, newest, "NEW", 0, "")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->UseRealTime();
BENCHMARK_CAPTURE(FindAmong10000Rims, author, "FIND_BY_NICK", 100, "")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->UseRealTime();

} // namespace
