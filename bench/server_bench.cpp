#include "support/http_connection.h"
#include "support/server_process.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <thread>

namespace {

using testing_support::HttpConnection;
using testing_support::ServerProcess;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int connections = 64;
constexpr std::chrono::seconds loadTime{3};

double PeakMebibytes(const ServerProcess& server) {
    std::ifstream status(fmt::format("/proc/{}/status", server.id));
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// One player who asks again as soon as answered. Gives every wait, or none if a request failed.
std::vector<double> KeepAsking(const std::string& url, int number, const char* method, const char* path,
                               const char* body) {
    HttpConnection connection(url);
    const std::string signIn =
        HttpConnection::Request("POST", "login/with/deviceid", "", fmt::format("\"{}\"", number));
    const std::string token = connection.Exchange(signIn).newToken;

    std::vector<double> waits;
    for (const auto end = Clock::now() + loadTime; Clock::now() < end;) {
        const std::string request =
            HttpConnection::Request(method, path, token, fmt::format(fmt::runtime(body), waits.size()));
        const auto start = Clock::now();
        const HttpConnection::Reply reply = connection.Exchange(request);
        if (reply.status != 200 || reply.body == "false" || reply.body == "null")
            return {};
        waits.push_back(Milliseconds(Clock::now() - start).count());
    }
    return waits;
}

/// The body is a format for the request's number, because SQLite does not write a row that has not changed.
void ServerLoad(benchmark::State& state, const char* method, const char* path, const char* body) {
    const engine::TemporaryFolder folder;
    const ServerProcess server(folder.path);
    std::vector<std::vector<double>> waitsOf(connections);
    for (auto _ : state) {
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
    state.counters["p99Ms"] = waits[waits.size() * 99 / 100];
    state.counters["peakMiB"] = PeakMebibytes(server);
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ServerLoad, reads, "GET", "profile/my", "")->Apply(Once);
BENCHMARK_CAPTURE(ServerLoad, writes, "POST", "player/rich-presence", R"({{"state":2,"details":"{}"}})")->Apply(Once);

/// From starting the program on an empty folder to its first answer.
void ServerStart(benchmark::State& state) {
    for (auto _ : state) {
        const engine::TemporaryFolder folder;
        const auto start = Clock::now();
        const ServerProcess server(folder.path);
        HttpConnection(server.url).Exchange(HttpConnection::Request("GET", "health", ""));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(ServerStart)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
