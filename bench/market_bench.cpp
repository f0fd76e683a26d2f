#include "engine/base/json/json.h"
#include "engine/base/random.h"
#include "server/store/database.h"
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

std::string SignIn(const std::string& url, const std::string& device) {
    return HttpConnection(url)
        .Exchange(HttpConnection::Request("POST", "login/with/deviceid", "", '"' + device + '"'))
        .newToken;
}

std::string Post(const std::string& url, const std::string& token, std::string_view path, const engine::Json& body) {
    return HttpConnection(url).Exchange(HttpConnection::Request("POST", path, token, body.Dump())).body;
}

/// Content of the game's own, with lots whose hours last a second and buyers with gold to spare.
engine::Path MarketContent(const engine::Path& folder) {
    const engine::Path content = folder / "content";
    std::filesystem::copy(engine::ContentFolder(), content, std::filesystem::copy_options::recursive);
    engine::WriteTextFile(content / "market.json", R"({"feePercent": 10, "hourSeconds": 1})",
                          engine::FileKind::Replaceable);
    engine::WriteTextFile(content / "starting_wallet.json", R"({"money": 100000, "gold": 100000})",
                          engine::FileKind::Replaceable);
    return content;
}

/// 64 players search a market of 10,000 open lots, each asking again as soon as answered.
void MarketSearch(benchmark::State& state) {
    constexpr int lots = 10'000;
    constexpr int connections = 64;
    const engine::TemporaryFolder folder;
    std::string seller;
    {
        const ServerProcess server(folder.path);
        const std::string token = SignIn(server.url, "seller");
        seller = engine::Json::Parse(
                     HttpConnection(server.url).Exchange(HttpConnection::Request("GET", "profile/my", token)).body)
                     .At("UID")
                     .AsText();
    }
    {
        server::Database db(folder.path / "server.db");
        db.Run("BEGIN");
        const int64_t now = engine::DateTime::UtcNow().Ticks();
        const int64_t week = int64_t{7 * 24 * 3600} * 10'000'000;
        for (int i = 0; i < lots; ++i) {
            const std::string vin = "Burro_" + engine::NewGuid();
            db.Run("INSERT INTO vehicles (vin, model, owner, bought_at, on_market, private, statics, tuning)"
                   " VALUES (?, 'Burro', ?, ?, 1, 0, '[]', '{}')",
                   vin, seller, now);
            db.Run("INSERT INTO trade_lots VALUES (?, ?, ?, 'Burro', 1, ?, 0, 10, 120, 0, '', 0, ?, ?, 0, 0, ?, ?,"
                   " 'burro bravik')",
                   engine::NewGuid(), vin, seller, 100 + i, now + i, now + week, now + i, (100 + i) * 11 / 10);
        }
        db.Run("COMMIT");
    }

    const ServerProcess server(folder.path);
    std::vector<std::vector<double>> waitsOf(connections);
    for (auto _ : state) {
        std::vector<std::jthread> players;
        for (int i = 0; i < connections; ++i)
            players.emplace_back([&, i] {
                HttpConnection connection(server.url);
                const std::string token = SignIn(server.url, fmt::format("searcher {}", i));
                const std::string request =
                    HttpConnection::Request("POST", "trade/get", token, R"({"tags":["burro"]})");
                for (const auto end = Clock::now() + std::chrono::seconds(3); Clock::now() < end;) {
                    const auto start = Clock::now();
                    const HttpConnection::Reply reply = connection.Exchange(request);
                    if (reply.status != 200 || reply.body.size() < 1000)
                        return waitsOf[i].clear();
                    waitsOf[i].push_back(Milliseconds(Clock::now() - start).count());
                }
            });
    }
    std::vector<double> waits;
    for (const std::vector<double>& some : waitsOf) {
        if (some.empty())
            return state.SkipWithError("a search failed");
        waits.insert(waits.end(), some.begin(), some.end());
    }
    std::ranges::sort(waits);
    state.counters["searches"] = {static_cast<double>(waits.size()), benchmark::Counter::kIsRate};
    state.counters["p50Ms"] = waits[waits.size() / 2];
    state.counters["p99Ms"] = waits[waits.size() * 99 / 100];
}
BENCHMARK(MarketSearch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// 1,000 players bid on one lot at once, from 64 connections; then the lot ends and settles. The time is the bids'.
void MarketBids(benchmark::State& state) {
    constexpr int bidders = 1000;
    constexpr int connections = 64;
    const engine::TemporaryFolder folder;
    const std::vector<std::string> options = {"--content-dir", MarketContent(folder.path).string()};
    const ServerProcess server(folder.path / "data", options);
    const std::string seller = SignIn(server.url, "seller");
    const auto buyBurro = [&] {
        const engine::Json::Members payment{{"sourceWallet", "Me"},
                                            {"targetWallet", "Game.Shop.Autodealer"},
                                            {"amount", engine::Json::Members{{"MONEY", 16000}}}};
        const std::string vin = "Burro_" + engine::NewGuid();
        Post(server.url, seller, "vehicles/buy",
             engine::Json::Members{
                 {"transaction", payment},
                 {"data",
                  engine::Json::Members{{"carID", "Burro"}, {"VIN", vin}, {"tuning", engine::Json::Members{}}}}});
        return vin;
    };
    buyBurro();
    const engine::Json::Members lot{
        {"vin", buyBurro()}, {"price", engine::Json::Members{{"price", 100}}}, {"period", 6}};
    const std::string tid = engine::Json::Parse(Post(server.url, seller, "trade/open", lot)).At("tid").AsText();

    std::vector<std::string> tokens(bidders);
    {
        std::vector<std::jthread> signing;
        for (int c = 0; c < connections; ++c)
            signing.emplace_back([&, c] {
                for (int i = c; i < bidders; i += connections)
                    tokens[i] = SignIn(server.url, fmt::format("bidder {}", i));
            });
    }

    std::atomic<int> answered = 0;
    std::atomic<int> accepted = 0;
    for (auto _ : state) {
        std::vector<std::jthread> bidding;
        for (int c = 0; c < connections; ++c)
            bidding.emplace_back([&, c] {
                HttpConnection connection(server.url);
                for (int i = c; i < bidders; i += connections) {
                    const engine::Json::Members bid{{"tid", tid}, {"offer", engine::Json::Members{{"price", 200 + i}}}};
                    const auto reply = connection.Exchange(
                        HttpConnection::Request("POST", "trade/offer/new", tokens[i], engine::Json(bid).Dump()));
                    answered += reply.status == 200;
                    accepted += reply.body == "true";
                }
            });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    const engine::Json settled = engine::Json::Parse(Post(server.url, seller, "trade/lot/take/gold", tid));

    server::Database db(folder.path / "data" / "server.db");
    const bool balanced =
        !db.Has("SELECT 1 FROM ledger GROUP BY transfer, currency HAVING sum(amount) != 0") &&
        db.One<int64_t>("SELECT coalesce(sum(amount), 0) FROM balances WHERE account = 'Game.Market.Escrow'") == 0;
    if (answered != bidders || !settled.IsObject() || !balanced)
        return state.SkipWithError("a bid went unanswered, or the lot did not settle with balanced books");
    state.counters["acceptedBids"] = accepted.load();
    state.counters["soldFor"] = static_cast<double>(settled.At("soldPrice").AsInteger());
}
BENCHMARK(MarketBids)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
