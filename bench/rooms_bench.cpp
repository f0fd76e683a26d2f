/*
 * Measures multiplayer from both ends: what a server process does with 1,000 streaming players,
 * and what twenty remote cars cost one game in a frame. For the server, Sit gives each player a
 * car and a place in a room, sender threads put the time of sending into the position of each car
 * packet, and reader threads turn it back into a delay on arrival. Senders and readers share this
 * process and its steady clock, which makes the delays meaningful. The second benchmark needs no
 * network and replays packets encoded beforehand.
 */
#include "engine/async/time.h"
#include "engine/base/json/json.h"
#include "game/multiplayer/rooms/network_player_car.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/input/base_vehicle_input.h"
#include "support/backend_sign_in.h"
#include "support/server_process.h"
#include "support/test_ground.h"
#include "support/web_socket_client.h"
#include "wire/backend/backend_session.h"
#include "wire/rooms/car_packet.h"
#include "wire/rooms/room_message.h"

#include <benchmark/benchmark.h>
#include <poll.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using testing_support::BackendSessionToken;
using testing_support::ServerProcess;
using testing_support::WebSocketClient;
using Clock = std::chrono::steady_clock;
using Kind = wire::RoomMessageKind;

constexpr int rooms = 50;
constexpr int playersPerRoom = 20;
constexpr int players = rooms * playersPerRoom;
constexpr std::chrono::seconds streamTime{5};
constexpr int senderThreads = 8;
constexpr int readerThreads = 8;

// The answer to a request carries its cid, by which Sit knows the reply to its Instantiate from
// other messages.
std::string Envelope(Kind kind, int64_t cid, const engine::Json& body) {
    return engine::Json(engine::Json::Members{{"kind", static_cast<int>(kind)}, {"cid", cid}, {"body", body}}).Dump();
}

/// Microseconds of the steady clock, in two floats that hold them exactly.
std::pair<float, float> Stamp() {
    // Keeps the low 40 bits as two halves of 20, since a float holds whole numbers exactly only up
    // to 24 bits. 5,000,000 us becomes 4 and 805,696, as 4 * 1,048,576 + 805,696 gives it back.
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
    return {static_cast<float>((us >> 20) & 0xfffff), static_cast<float>(us & 0xfffff)};
}

double AgeMs(float high, float low) {
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
    // The bits above the lowest 40 were not sent and are taken from the present time. They change
    // only about every 12.7 days, so a packet in flight for moments normally shares them.
    const int64_t sent =
        (now & ~int64_t(0xffffffffff)) | (static_cast<int64_t>(high) << 20) | static_cast<int64_t>(low);
    return static_cast<double>(now - sent) / 1000;
}

// A seat without a socket is how Sit reports failure. The view is the id under which the player's
// car packets are sent.
struct Seat {
    std::unique_ptr<WebSocketClient> socket;
    int view = 0;
};

/// Buys the player of that device a car at the dealer, and gives its VIN: a room takes only its player's own car.
std::string BuyCar(const std::string& url, const std::string& device) {
    using testing_support::HttpConnection;
    HttpConnection connection(url);
    const std::string token =
        connection.Exchange(HttpConnection::Request("POST", "login/with/deviceid", "", fmt::format("\"{}\"", device)))
            .newToken;
    const std::string vin = "Burro_" + engine::NewGuid();
    const std::string purchase = fmt::format(
        R"({{"transaction":{{"sourceWallet":"Me","targetWallet":"Game.Shop.Autodealer","amount":{{"MONEY":16000}}}},)"
        R"("data":{{"carID":"Burro","VIN":"{}","tuning":{{}}}}}})",
        vin);
    return connection.Exchange(HttpConnection::Request("POST", "vehicles/buy", token, purchase)).body == "true" ? vin
                                                                                                                : "";
}

/// A new player in room `number / playersPerRoom`, with a car in it.
Seat Sit(const std::string& url, int number) {
    // The purchase and the session both sign in with this device name, which makes them the same
    // player, so the car bought is the one the room accepts.
    const std::string device = fmt::format("r{}", number);
    const std::string vin = BuyCar(url, device);
    const std::string session = BackendSessionToken(url, device);
    Seat seat{std::make_unique<WebSocketClient>(url, "rooms/socket", session)};
    const std::string room = fmt::format("Room {}", number / playersPerRoom);
    const engine::Json::Members create{{"name", room},
                                       {"maxPlayers", playersPerRoom},
                                       {"password", ""},
                                       {"properties", engine::Json::Members{}},
                                       {"lobbyProperties", engine::Json::Array{}}};
    const engine::Json::Members join{{"name", room}, {"password", ""}};
    // Players 0, 20, 40 and so on create their rooms.
    const bool first = number % playersPerRoom == 0;
    // The others wait until the first has made the room.
    for (int attempt = 0; attempt < 200; ++attempt) {
        seat.socket->Send(first ? Envelope(Kind::Create, 1, create) : Envelope(Kind::Join, 1, join));
        const std::optional<std::string> answer = seat.socket->Receive();
        if (!answer)
            return {};
        // Any other answer means another try, 20 ms later and up to 200 times, which gives the
        // room's first player at least four seconds.
        if (engine::Json::Parse(*answer).At("kind").AsInteger() == static_cast<int>(Kind::Joined))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const engine::Json::Array data{vin, "", "", "", "0", 0.0, 0.0, 0.0};
    seat.socket->Send(
        Envelope(Kind::Instantiate, 2, engine::Json::Members{{"prefab", wire::networkCarPrefab}, {"data", data}}));
    // Other messages of the room can arrive before the answer, so whatever does not carry cid 2 is
    // passed over.
    for (;;) {
        const std::optional<std::string> text = seat.socket->Receive();
        if (!text)
            return {};
        const engine::Json envelope = engine::Json::Parse(*text);
        if (envelope.At("cid") == engine::Json(2)) {
            if (envelope.At("kind").AsInteger() != static_cast<int>(Kind::Instantiated))
                return {};
            seat.view = static_cast<int>(envelope.At("body").At("viewId").AsInteger());
            return seat;
        }
    }
}

// User and system time are fields 14 and 15 of the stat file, in clock ticks, so 13 are skipped.
// Splitting at blanks relies on a process name without spaces. At 100 ticks a second, 250 ticks
// make 2.5 seconds; a file that cannot be read gives 0.
double CpuSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    for (int i = 0; i < 13; ++i)
        stat >> field;
    double user = 0, system = 0;
    stat >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// 50 rooms of 20 players, each streaming its car at the game's rate, and every packet timed from its sending to its
/// arrival at each of the 19 others.
void RoomsStream(benchmark::State& state) {
    const engine::TemporaryFolder folder;
    // All 1,000 sockets come from this one machine, so the limit for one address has to lie above
    // that.
    const ServerProcess server(folder.path, {"--most-connections-per-address", "2000"});
    // Full size from the start: the threads below each write their own elements, with no lock and
    // no reallocation.
    std::vector<Seat> seats(players);
    {
        // The threads join at the end of this block, so every seat is filled or has failed before
        // the check that follows.
        std::vector<std::jthread> sitting;
        for (int t = 0; t < 8; ++t)
            sitting.emplace_back([&, t] {
                // Each room's first player makes it before the others of the same thread ask to join.
                for (int i = t; i < players; i += 8)
                    seats[i] = Sit(server.url, i);
            });
    }
    if (std::ranges::any_of(seats, [](const Seat& seat) { return !seat.socket || !seat.socket->IsOpen(); }))
        return state.SkipWithError("a player did not get a seat");

    std::mutex mutex;
    std::vector<double> delays;
    std::atomic<int64_t> sent = 0;
    double cpu = 0;
    for (auto _ : state) {
        std::atomic<bool> reading = true;
        // Declared after the flag, so the threads are joined while it still exists. They stop only
        // once it is false; without that the join would never end.
        std::vector<std::jthread> readers;
        for (int r = 0; r < readerThreads; ++r)
            readers.emplace_back([&, r] {
                // Delays gather here without a lock and are merged once at the end, so that
                // readers do not hold each other up while timing.
                std::vector<double> mine;
                std::vector<pollfd> ready;
                // Entry k belongs to player r + k * readerThreads, which the lookup below relies
                // on: reader 3 watches players 3, 11, 19, and its entry 2 is player 19.
                for (int i = r; i < players; i += readerThreads)
                    ready.push_back({.fd = seats[i].socket->Descriptor(), .events = POLLIN});
                while (reading) {
                    // The 50 ms limit lets the thread look at the flag again even when nothing
                    // arrives.
                    if (poll(ready.data(), ready.size(), 50) <= 0)
                        continue;
                    for (size_t k = 0; k < ready.size(); ++k) {
                        if (!(ready[k].revents & POLLIN))
                            continue;
                        WebSocketClient& socket = *seats[r + k * readerThreads].socket;
                        // Several messages may wait behind one readable event, so the socket is
                        // emptied without waiting before the next is looked at.
                        while (const auto message = socket.ReceiveAny(std::chrono::milliseconds(0))) {
                            if (!message->binary)
                                continue;
                            // One binary message can bundle packets of several cars. The frames
                            // are views into the message's data, so they must be used before the
                            // next message is received.
                            const auto bundle = wire::SplitBundle(
                                {reinterpret_cast<const uint8_t*>(message->data.data()), message->data.size()});
                            // A message that cannot be split counts as one without packets, and a
                            // frame that does not decode is left out.
                            for (const std::span<const uint8_t> frame :
                                 bundle.value_or(std::vector<std::span<const uint8_t>>{}))
                                if (const auto packet = wire::DecodeCarPacket(frame))
                                    mine.push_back(AgeMs(packet->position[0], packet->position[2]));
                        }
                    }
                }
                const std::scoped_lock lock(mutex);
                delays.insert(delays.end(), mine.begin(), mine.end());
            });

        const double cpuBefore = CpuSeconds(server.id);
        const auto start = Clock::now();
        {
            // Leaving the block joins the senders, so the time taken after it covers all the
            // sending.
            std::vector<std::jthread> senders;
            for (int t = 0; t < senderThreads; ++t)
                senders.emplace_back([&, t] {
                    const auto every =
                        std::chrono::microseconds(static_cast<int>(1e6 / game::NetworkPlayerCar::sendRate));
                    // The end is checked once a tick, so a round that has begun is finished for
                    // all the thread's players.
                    for (int tick = 0; Clock::now() < start + streamTime; ++tick) {
                        // Each player's packets are spread over the interval, as games that started apart would be.
                        for (int i = t; i < players; i += senderThreads) {
                            // Times are reckoned from the common start, not from the last packet,
                            // so a late one does not push back those after it. Player 500 of 1,000
                            // sends half an interval after player 0.
                            std::this_thread::sleep_until(start + tick * every + every * i / players);
                            wire::CarPacket packet;
                            // Taken after the sleep, so the delay holds only encoding, sending and
                            // the way through the server.
                            const auto [high, low] = Stamp();
                            packet.position = {high, 0, low};
                            packet.frontSuspension = {0.5f, 0.5f};
                            packet.rearSuspension = {0.5f, 0.5f};
                            seats[i].socket->SendBinary(wire::EncodeCarPacket(seats[i].view, packet));
                            ++sent;
                        }
                    }
                });
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::seconds(1)); // for the last of them
        // Cores kept busy on average: 7.5 CPU seconds over 5 seconds of sending are 1.5. The
        // server runs as its own process, so the work of the threads here is not in it.
        cpu = (CpuSeconds(server.id) - cpuBefore) / seconds;
        reading = false;
    }

    // The percentiles index into the list, which must not be empty.
    if (delays.empty())
        return state.SkipWithError("no packet arrived");
    std::ranges::sort(delays);
    state.counters["packetsSent"] = static_cast<double>(sent);
    state.counters["deliveries"] = static_cast<double>(delays.size());
    // Each packet is due at the 19 others in its room, so 1,000 sent should give 19,000 deliveries
    // and a share of 1.
    state.counters["deliveredShare"] = static_cast<double>(delays.size()) / (sent * (playersPerRoom - 1.0));
    state.counters["p50Ms"] = delays[delays.size() / 2];
    // The index stays below the size for any list that is not empty: 200 delays give 198.
    state.counters["p99Ms"] = delays[delays.size() * 99 / 100];
    state.counters["serverCores"] = cpu;
    state.counters["peakMiB"] = server.PeakMebibytes();
}
// One pass already streams for five seconds and gathers a whole set of delays, so the library is
// kept from adding more.
BENCHMARK(RoomsStream)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

struct Street {
    // Tasks and nodes go while the loop, the scene tree and the ground are all still there.
    ~Street() {
        loop.AbandonTasks();
        scenes.Clear();
    }

    engine::MainLoop loop;
    engine::SceneTree scenes;
    testing_support::TestGround ground;
};

/// What the room costs a game with 20 other players' cars in a frame: reading their packets as they come and keeping
/// each near its stream. The physics of the cars is timed apart, as `roomMs` leaves it out.
void TwentyRemoteCarsFrame(benchmark::State& state) {
    Street street;
    std::vector<game::CarSettings*> cars;
    // Strategy i belongs to car i throughout. The vector has its full size before Init, so no
    // strategy moves afterwards.
    std::vector<game::VehicleInterpolationStrategy> strategies(20);
    for (int i = 0; i < 20; ++i) {
        // Five columns 8 apart and four rows 12 apart: car 7 stands at x 0, z -28.
        game::CarSettings& car =
            street.ground.SpawnStock("Bellwether", {(i % 5) * 8 - 16.f, 0.2f, (i / 5) * 12 - 40.f});
        car.input->SetEnabled(false);
        strategies[i].Init({}, car);
        cars.push_back(&car);
    }
    // Encoded once, before the timing, from the cars as they were spawned; the loop replays these
    // same bytes and so measures only the receiving side.
    std::vector<std::string> frames;
    for (const game::CarSettings* car : cars)
        frames.push_back(wire::EncodeCarPacket(1, game::WriteCarPacket(*car)));

    double roomSeconds = 0;
    // Also decides whose packet is due: with the car's index added, five of the twenty come in
    // each frame, cars 0, 4, 8, 12 and 16 in the first and 3, 7, 11, 15 and 19 in the next.
    int64_t frameCount = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        // A packet of each car comes every fourth frame, as fifteen a second do at sixty frames.
        for (size_t i = 0; i < cars.size(); ++i)
            if ((frameCount + static_cast<int64_t>(i)) % 4 == 0)
                if (const auto packet =
                        wire::DecodeCarPacket({reinterpret_cast<const uint8_t*>(frames[i].data()), frames[i].size()}))
                    game::ReadCarPacket(*cars[i], strategies[i], *packet);
        // Every car is updated in each frame, whether or not a packet came for it.
        for (auto& strategy : strategies)
            strategy.LateUpdate(engine::Time::FixedDelta());
        roomSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        street.loop.RunFrame(engine::Time::step);
        ++frameCount;
    }
    // The lower bound of 1 keeps the division valid if no frame was run.
    state.counters["roomMs"] = 1000 * roomSeconds / static_cast<double>(std::max<int64_t>(frameCount, 1));
}
BENCHMARK(TwentyRemoteCarsFrame)->Unit(benchmark::kMillisecond);

} // namespace
