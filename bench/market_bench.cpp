/*
 * Loads the player market of a server process in three ways: many searches at once, one player's
 * wallet requests beside heavy market reading, and a rush of bids on a single lot. The first two
 * need a large market, so they let a server create its database and accounts, stop it, write the
 * lots straight into the database and start a server again on the same folder. The third goes
 * through the server's own requests from buying the car to settling the lot, then reads the ledger
 * to see that the books balance. Waits are gathered per request, sorted and reported as
 * percentiles.
 */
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

// Opens a connection of its own for the one request, so any thread may call it. The device name
// goes between quotes as it is and must need no escaping.
std::string SignIn(const std::string& url, const std::string& device) {
    return HttpConnection(url)
        .Exchange(HttpConnection::Request("POST", "login/with/deviceid", "", '"' + device + '"'))
        .newToken;
}

// Gives the body whatever the status was, so a caller has to judge success by what the body holds.
std::string Post(const std::string& url, const std::string& token, std::string_view path, const engine::Json& body) {
    return HttpConnection(url).Exchange(HttpConnection::Request("POST", path, token, body.Dump())).body;
}

/// Content of the game's own, with lots whose hours last a second and buyers with gold to spare.
engine::Path MarketContent(const engine::Path& folder) {
    // A full copy, because the server is pointed at one content folder and needs the rest of the
    // game's content beside the two files replaced here.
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
        // This server runs just long enough to create the database and the seller. The block ends
        // it before the database is opened directly below.
        const ServerProcess server(folder.path);
        const std::string token = SignIn(server.url, "seller");
        seller = engine::Json::Parse(
                     HttpConnection(server.url).Exchange(HttpConnection::Request("GET", "profile/my", token)).body)
                     .At("UID")
                     .AsText();
    }
    {
        server::Database db(folder.path / "server.db");
        // One transaction holds all 20,000 inserts, in place of a commit for each.
        db.Run("BEGIN");
        const int64_t now = engine::DateTime::UtcNow().Ticks();
        // Ticks are ten million to the second, so a week is 604,800 * 10,000,000 of them. That is
        // far beyond 32 bits, hence the int64_t before the multiplication.
        const int64_t week = int64_t{7 * 24 * 3600} * 10'000'000;
        for (int i = 0; i < lots; ++i) {
            const std::string vin = "Burro_" + engine::NewGuid();
            db.Run("INSERT INTO vehicles (vin, model, owner, bought_at, on_market, private, statics, tuning)"
                   " VALUES (?, 'Burro', ?, ?, 1, 0, '[]', '{}')",
                   vin, seller, now);
            // No columns are named, so the values must keep to the order of the table. Each lot is
            // a tick later than the one before and dearer by 1. The last figure but the text is a
            // tenth above the price, rounded down: lot 5 has 105 and 115.
            db.Run("INSERT INTO trade_lots VALUES (?, ?, ?, 'Burro', 1, ?, 0, 10, 120, 0, '', 0, ?, ?, 0, 0, ?, ?,"
                   " 'burro bravik')",
                   engine::NewGuid(), vin, seller, 100 + i, now + i, now + week, now + i, (100 + i) * 11 / 10);
        }
        db.Run("COMMIT");
    }

    const ServerProcess server(folder.path);
    // One list for each thread, so no lock is needed while they fill.
    std::vector<std::vector<double>> waitsOf(connections);
    for (auto _ : state) {
        std::vector<std::jthread> players;
        for (int i = 0; i < connections; ++i)
            players.emplace_back([&, i] {
                HttpConnection connection(server.url);
                const std::string token = SignIn(server.url, fmt::format("searcher {}", i));
                const std::string request =
                    HttpConnection::Request("POST", "trade/get", token, R"({"tags":["burro"]})");
                // The three seconds start after this player has signed in, so signing in takes
                // nothing from the searching time.
                for (const auto end = Clock::now() + std::chrono::seconds(3); Clock::now() < end;) {
                    const auto start = Clock::now();
                    const HttpConnection::Reply reply = connection.Exchange(request);
                    // A reply under 1,000 bytes cannot be a page of lots. Clearing the list marks
                    // the whole run as failed, since an empty list is looked for below.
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
    // The rate is taken over the iteration's real time, which includes the signing in, so it comes
    // out a little below searches per second of searching.
    state.counters["searches"] = {static_cast<double>(waits.size()), benchmark::Counter::kIsRate};
    state.counters["p50Ms"] = waits[waits.size() / 2];
    // With 5,000 waits this is the one at index 4,950. The lists were checked for being empty, so
    // there is at least one.
    state.counters["p99Ms"] = waits[waits.size() * 99 / 100];
}
BENCHMARK(MarketSearch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A market of 600 open lots, each bid on by 60 players, as the server stores it.
struct BidUponMarket {
    // With 60 bids on each of 600 lots, the table of offers gets 36,000 rows.
    static constexpr int lots = 600;
    static constexpr int bidders = 60;

    explicit BidUponMarket(const engine::Path& folder) {
        std::string seller;
        std::vector<std::string> bidding;
        {
            // Accounts are made through the server, so that the rows written below refer to
            // players it knows. It stops at the end of the block, before the database is opened.
            const ServerProcess server(folder);
            const auto idOf = [&](const std::string& device) {
                const std::string token = SignIn(server.url, device);
                return engine::Json::Parse(HttpConnection(server.url)
                                               .Exchange(HttpConnection::Request("GET", "profile/my", token))
                                               .body)
                    .At("UID")
                    .AsText();
            };
            seller = idOf("seller");
            for (int i = 0; i < bidders; ++i)
                bidding.push_back(idOf(fmt::format("bidder {}", i)));
        }
        server::Database db(folder / "server.db");
        db.Run("BEGIN");
        const int64_t now = engine::DateTime::UtcNow().Ticks();
        const int64_t week = int64_t{7 * 24 * 3600} * 10'000'000;
        for (int i = 0; i < lots; ++i) {
            const std::string vin = "Burro_" + engine::NewGuid();
            // The id is kept as well as stored, since the readers ask for single lots by it.
            const std::string tid = tids.emplace_back(engine::NewGuid());
            db.Run("INSERT INTO vehicles (vin, model, owner, bought_at, on_market, private, statics, tuning)"
                   " VALUES (?, 'Burro', ?, ?, 1, 0, '[]', '{}')",
                   vin, seller, now);
            db.Run("INSERT INTO trade_lots VALUES (?, ?, ?, 'Burro', 1, 100, 0, 10, 120, 0, '', 0, ?, ?, 0, 0, ?, 110,"
                   " 'burro bravik')",
                   tid, vin, seller, now + i, now + week, now + i);
            // Each bid beat the one before, whose gold went back.
            for (int b = 0; b < bidders; ++b)
                db.Run("INSERT INTO trade_offers VALUES (?, ?, ?, ?, ?)", tid, bidding[b], 110 + b,
                       b + 1 == bidders ? 0 : 1, now + i + b);
        }
        db.Run("COMMIT");
    }

    // The lots' ids in the order they were written. Reader threads share the list without a lock,
    // as nothing changes it after the constructor.
    std::vector<std::string> tids;
};

/// One player asks for their wallet over and over while `readers` other players read market pages as fast as they
/// are answered: the newest lots, a search by ten tags that match nothing, and one lot. The figures are the wallet's.
void WalletBesideMarketReads(benchmark::State& state, int readers) {
    // The folder is declared first and so goes last, after the server that uses it. The market
    // must be complete before the server starts.
    const engine::TemporaryFolder folder;
    const BidUponMarket market(folder.path);
    const ServerProcess server(folder.path);

    // Set once, ahead of a loop that is registered to run a single time.
    std::atomic<bool> reading = true;
    std::atomic<int> pages = 0;
    std::atomic<int> failures = 0;
    std::vector<double> waits;
    for (auto _ : state) {
        std::vector<std::jthread> players;
        for (int i = 0; i < readers; ++i)
            players.emplace_back([&, i] {
                HttpConnection connection(server.url);
                const std::string token = SignIn(server.url, fmt::format("reader {}", i));
                const std::string unmatched =
                    R"({"tags":["a1","b2","c3","d4","e5","f6","g7","h8","i9","j0"],"tids":[],"uids":[]})";
                // Starting at i spreads the readers over the three kinds of request, so they do
                // not all ask for the same kind together.
                for (int n = i; reading; ++n) {
                    // Multiplying by 7919 scatters the lots asked for: n = 2 gives 15838 % 600 =
                    // lot 238, and n = 5 gives lot 595. The id is quoted to make it a JSON string.
                    const std::string tid = '"' + market.tids[static_cast<size_t>(n * 7919) % market.tids.size()] + '"';
                    const std::string request = n % 3 == 0 ? HttpConnection::Request("POST", "trade/get", token, "{}")
                                                : n % 3 == 1
                                                    ? HttpConnection::Request("POST", "trade/get", token, unmatched)
                                                    : HttpConnection::Request("POST", "trade/lot", token, tid);
                    const HttpConnection::Reply reply = connection.Exchange(request);
                    // A body of null is a failure even with status 200, so a lot that is not found
                    // spoils the run.
                    failures += reply.status != 200 || reply.body == "null";
                    ++pages;
                }
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // until they are all at it
        HttpConnection connection(server.url);
        // The wallet's player signs in here, before the clock starts, and one prepared request is
        // sent again and again.
        const std::string request = HttpConnection::Request("GET", "currency/my", SignIn(server.url, "wallet"));
        // Pages read during the warm-up are taken off, so the counter covers just the time in
        // which the wallet is measured.
        const int pagesBefore = pages;
        const auto start = Clock::now();
        for (const auto end = start + std::chrono::seconds(3); Clock::now() < end;) {
            const auto asked = Clock::now();
            // A failed request still adds its wait, but the run is given up below if there was
            // even one.
            if (connection.Exchange(request).status != 200)
                ++failures;
            waits.push_back(Milliseconds(Clock::now() - asked).count());
        }
        state.counters["pages"] = (pages - pagesBefore) / std::chrono::duration<double>(Clock::now() - start).count();
        // Has to come before the iteration ends, where the readers are joined: they go on until
        // this is false.
        reading = false;
    }
    if (waits.empty() || failures > 0)
        return state.SkipWithError("a request failed");
    std::ranges::sort(waits);
    state.counters["p50Ms"] = waits[waits.size() / 2];
    state.counters["p99Ms"] = waits[waits.size() * 99 / 100];
    state.counters["worstMs"] = waits.back();
}
// With no readers this gives the wallet's own pace, against which the run beside 24 readers is
// compared.
BENCHMARK_CAPTURE(WalletBesideMarketReads, alone, 0)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalletBesideMarketReads, besideReaders, 24)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// 1,000 players bid on one lot at once, from 64 connections; then the lot ends and settles. The time is the bids'.
void MarketBids(benchmark::State& state) {
    constexpr int bidders = 1000;
    constexpr int connections = 64;
    const engine::TemporaryFolder folder;
    // The content lies beside the server's data folder, not in it, so the two do not mix.
    const std::vector<std::string> options = {"--content-dir", MarketContent(folder.path).string()};
    const ServerProcess server(folder.path / "data", options);
    const std::string seller = SignIn(server.url, "seller");
    // Buys a car for the seller under a new VIN and gives that VIN. Two cars cost 32,000 of the
    // 100,000 in the starting wallet.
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
    // The seller keeps this first car; the second, bought in the next statement, goes on the
    // market.
    buyBurro();
    // A period of 6 with hours of one second keeps the lot open for about six seconds.
    const engine::Json::Members lot{
        {"vin", buyBurro()}, {"price", engine::Json::Members{{"price", 100}}}, {"period", 6}};
    const std::string tid = engine::Json::Parse(Post(server.url, seller, "trade/open", lot)).At("tid").AsText();

    // Signing in is done ahead of the timed loop. Connection c takes bidders c, c + 64, c + 128
    // and so on, here and in the bidding, and each token is written by one thread.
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
                    // Bidder 0 offers 200 and bidder 999 offers 1,199, well within the gold they
                    // start with. The threads run in no fixed order, so how many bids are accepted
                    // can differ from run to run.
                    const engine::Json::Members bid{{"tid", tid}, {"offer", engine::Json::Members{{"price", 200 + i}}}};
                    const auto reply = connection.Exchange(
                        HttpConnection::Request("POST", "trade/offer/new", tokens[i], engine::Json(bid).Dump()));
                    // A bid that is turned down still counts as answered. Only the body true makes
                    // it an accepted one.
                    answered += reply.status == 200;
                    accepted += reply.body == "true";
                }
            });
    }
    // Counted from the last bid and not from the opening, so the lot's six seconds are over by
    // now. It lies outside the loop and is not timed.
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    // The seller's claim to the gold. Anything but an object in reply is taken as a lot that did
    // not settle.
    const engine::Json settled = engine::Json::Parse(Post(server.url, seller, "trade/lot/take/gold", tid));

    server::Database db(folder.path / "data" / "server.db");
    // Within a transfer the amounts of each currency must cancel out, as -200 and 200 do, and the
    // escrow account must end at nothing, so that no bidder's gold is left held. With no escrow
    // rows the sum counts as 0.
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
