/*
 * Measures how long a chat line takes from one web socket, through a server process, to the
 * members of its channel while 1,000 sockets stay open. Connecting threads fill a vector of
 * clients by index, and socket i joins channel i % 50. The benchmark's own thread then writes
 * lines stamped with the steady clock, while four reader threads share out the sockets, poll them
 * and work out the delays. Joining the readers at the end of the iteration is what lets the delays
 * be read without a lock.
 */
#include "engine/base/json/json.h"
#include "support/backend_sign_in.h"
#include "support/server_process.h"
#include "support/web_socket_client.h"
#include "wire/backend/backend_session.h"
#include "wire/backend/socket_message.h"

#include <benchmark/benchmark.h>
#include <poll.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using testing_support::BackendSessionToken;
using testing_support::ServerProcess;
using testing_support::WebSocketClient;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Kind = wire::SocketMessageKind;

constexpr int sockets = 1000;
constexpr int channels = 50;
constexpr int linesPerSecond = 100;
constexpr std::chrono::seconds chatTime{5};
constexpr int readerThreads = 4;

// The kind travels as its number, so the readers compare incoming envelopes with the same cast.
std::string Envelope(Kind kind, int64_t cid, const engine::Json& body) {
    return engine::Json(engine::Json::Members{{"kind", static_cast<int>(kind)}, {"cid", cid}, {"body", body}}).Dump();
}

/// A new player with a backend socket, in one channel.
std::unique_ptr<WebSocketClient> Connect(const std::string& url, int number) {
    const std::string session = BackendSessionToken(url, std::to_string(number));
    auto socket = std::make_unique<WebSocketClient>(url, "backend/socket", session);
    socket->Send(
        Envelope(Kind::ChatJoin, 1, engine::Json::Members{{"target", fmt::format("group#{}", number % channels)}}));
    // Waiting for an answer to the join keeps chat from starting before the server has dealt with
    // it. Null tells the caller that none came.
    if (!socket->Receive())
        return nullptr;
    return socket;
}

/// Every socket in one of 50 channels; one member of each channel writes, in turn, 100 lines a second in all, and
/// each line is timed from its sending to its arrival at each of the others in its channel.
void BackendChat(benchmark::State& state) {
    const engine::TemporaryFolder folder;
    // All the sockets come from this one machine, so the limit per address must lie above 1,000.
    const ServerProcess server(folder.path, {"--most-connections-per-address", "2000"});
    // Sized beforehand, so that the connecting threads write to separate elements and need no
    // lock.
    std::vector<std::unique_ptr<WebSocketClient>> clients(sockets);
    {
        std::vector<std::jthread> connecting;
        for (int t = 0; t < 8; ++t)
            connecting.emplace_back([&, t] {
                // Thread 3 opens sockets 3, 11, 19 and so on. Leaving the block joins the threads,
                // so the check after it sees finished clients.
                for (int i = t; i < sockets; i += 8)
                    clients[i] = Connect(server.url, i);
            });
    }
    if (std::ranges::any_of(clients, [](const auto& client) { return !client || !client->IsOpen(); }))
        return state.SkipWithError("a socket did not open");
    // A peak, so it has to be read before the first line of chat.
    const double idleMiB = server.PeakMebibytes();

    std::mutex mutex;
    std::vector<double> delays;
    int64_t sent = 0;
    for (auto _ : state) {
        std::atomic<bool> reading = true;
        std::vector<std::jthread> readers;
        for (int r = 0; r < readerThreads; ++r)
            readers.emplace_back([&, r] {
                std::vector<double> mine;
                std::vector<pollfd> ready;
                // Reader 1 takes sockets 1, 5, 9 and so on. Entry k is therefore socket r + k * 4,
                // which leads back to the client below: k = 2 gives 9.
                for (int i = r; i < sockets; i += readerThreads)
                    ready.push_back({.fd = clients[i]->Descriptor(), .events = POLLIN});
                while (reading) {
                    // The limit of 50 ms lets a reader with quiet sockets look at the flag again
                    // and end.
                    if (poll(ready.data(), ready.size(), 50) <= 0)
                        continue;
                    for (size_t k = 0; k < ready.size(); ++k) {
                        if (!(ready[k].revents & POLLIN))
                            continue;
                        WebSocketClient& client = *clients[r + k * readerThreads];
                        // One wake-up may stand for several lines, so messages are taken until
                        // none is waiting.
                        while (const std::optional<std::string> text = client.Receive(std::chrono::milliseconds(0))) {
                            const engine::Json envelope = engine::Json::Parse(*text);
                            if (envelope.At("kind").AsInteger() != static_cast<int>(Kind::ChatMessage))
                                continue;
                            // The content is JSON text within the JSON envelope, hence the second
                            // parse.
                            const engine::Json content =
                                engine::Json::Parse(envelope.At("body").At("content").AsText());
                            // The stamp is a tick count of the steady clock, read as nanoseconds.
                            // It can be compared because writer and readers share one process.
                            const int64_t sentAt = std::stoll(content.AsObject().front().second.AsText());
                            mine.push_back(
                                Milliseconds(Clock::now().time_since_epoch() - std::chrono::nanoseconds(sentAt))
                                    .count());
                        }
                    }
                }
                const std::scoped_lock lock(mutex);
                delays.insert(delays.end(), mine.begin(), mine.end());
            });

        const auto start = Clock::now();
        for (; Clock::now() < start + chatTime; ++sent) {
            std::this_thread::sleep_until(start + sent * std::chrono::microseconds(1'000'000 / linesPerSecond));
            const engine::Json line =
                engine::Json::Members{{std::string("bench"), std::to_string(Clock::now().time_since_epoch().count())}};
            const int writer = static_cast<int>(sent % channels);
            // Sockets 0 to 49 write, each to the channel it joined. The cid starts at 2, as the
            // join used 1.
            clients[writer]->Send(Envelope(
                Kind::ChatWrite, sent + 2,
                engine::Json::Members{{"channelId", fmt::format("group#{}", writer)}, {"content", line.Dump()}}));
        }
        std::this_thread::sleep_for(std::chrono::seconds(1)); // for the last of them
        // Must precede the end of the iteration, which joins the readers: they loop until this is
        // false.
        reading = false;
    }

    // The writer's own socket receives too, so a line makes 1000 / 50 = 20 deliveries, and 500
    // lines make 10,000. One too few or too many fails the run.
    const int64_t expected = sent * (sockets / channels);
    if (std::ssize(delays) != expected)
        return state.SkipWithError(fmt::format("{} of {} lines arrived", delays.size(), expected).c_str());
    std::ranges::sort(delays);
    state.counters["lines"] = static_cast<double>(sent);
    state.counters["deliveries"] = static_cast<double>(delays.size());
    state.counters["p50Ms"] = delays[delays.size() / 2];
    state.counters["p99Ms"] = delays[delays.size() * 99 / 100];
    state.counters["idleMiB"] = idleMiB;
    state.counters["peakMiB"] = server.PeakMebibytes();
}
BENCHMARK(BackendChat)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
