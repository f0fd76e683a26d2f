/*
 * Kills a real server process in the middle of requests, starts it again on the same folder and
 * checks that everything it had confirmed is still there. One test lets random players buy, sell,
 * save and send nonsense from threads of their own, each remembering what was confirmed and which
 * car was in doubt when the connection broke. The other kills the server once during each step of
 * settling a sale and then repeats all the steps. After each restart the players need the new
 * address before they can go on, and the ledger in the database must add up.
 */
#include "server/server_test.h"
#include "server/store/database.h"
#include "support/server_process.h"

namespace testing_support {
namespace {

/// Sends random requests, valid and hostile, and keeps track of what the server has acknowledged.
class RandomPlayer {
public:
    RandomPlayer(const std::string& url, int seed) : player(url, fmt::format("device {}", seed)), random(seed) {
        const Json prices = player.Post("game/data", "AutodealerLib").At("list");
        cars = prices.AsArray();
    }

    /// Plays until the server is gone.
    void Play(const std::vector<std::string>& othersCars, std::atomic<int>& steps) {
        // A step whose post gets no reply ends the loop and is not counted.
        for (; Step(othersCars); ++steps) {
        }
    }

    /// The one request that was cut off may or may not have happened.
    void CheckAndResume(const std::string& url) {
        player.url = url;
        const Json vins = player.Vins();
        const auto stored = engine::FromJson<std::vector<std::string>>(vins);
        std::vector<std::string> settled = stored;
        // A purchase that was cut off may be stored without being in owned, and a cut-off sale the
        // other way round. With that one car taken out of both lists, the rest must agree, order
        // included.
        std::erase(settled, vinInDoubt);
        std::erase(owned, vinInDoubt);
        EXPECT_EQ(settled, owned);
        // From here on the server's answer settles the doubt.
        owned = stored;

        const Json saved = player.Post("player/storage/get/my", Object{{"type", "Counter"}});
        // Each save writes one more than the last confirmed value, so the save that was cut off
        // can only have added one.
        EXPECT_THAT(saved.At("value").AsInteger(), testing::AnyOf(saves, saves + 1));
        saves = saved.At("value").AsInteger();
        EXPECT_LE(grants, 1);
        // A grant that was confirmed before the kill must still be known, or the code would pay
        // out again.
        if (grants)
            EXPECT_EQ(player.Post("redeemcode/activate", "LOWANDSLOW").At("status"), Json(1));
    }

    std::vector<std::string> owned;

private:
    bool Step(const std::vector<std::string>& othersCars) {
        // Forgets the car of the step before, whose outcome is known by now.
        vinInDoubt.clear();
        // From a list made before the round, so the car may have been sold since.
        const std::string theirs = othersCars.empty() ? "" : random.Pick(othersCars);
        switch (random.Range(0, 8)) {
        case 0: Buy(); break;
        case 1: Sell(); break;
        case 2: grants += Post("redeemcode/activate", "LOWANDSLOW").At("status") == Json(0); break;
        case 3: Post("vehicles/like", theirs); break;
        // Whatever the answer, another player's car must not be sold.
        case 4: EXPECT_NE(Post("vehicles/sell", theirs), Json(true)); break;
        // The price is far from the real one, so this must never buy a car.
        case 5: EXPECT_NE(Post("vehicles/buy", Purchase("Burro", "MONEY", random.Range(-9, 9))), Json(true)); break;
        case 6:
            // Cuts off the start of the body, which leaves broken JSON. The body must be at least
            // as long as the cut, since substr throws beyond the end.
            player.Send("POST", "vehicles/buy", Purchase("Burro", "Gold", 1).Dump().substr(random.Range(1, 200)));
            break;
        // Counts only a save that was answered with an object, so after a failed one the same
        // value is sent again.
        default: counter["value"] = saves + 1; saves += Post("player/storage/save/my", counter).IsObject();
        }
        return connected;
    }

    // Uses the prices that the server itself gave. The VIN is already in the request, so the car
    // can be named even if no answer comes.
    void Buy() {
        const Json& car = random.Pick(cars);
        const bool withGold = random.Chance(0.5f);
        const Json purchase = Purchase(car.At("key").AsText(), withGold ? "Gold" : "MONEY",
                                       car.At(withGold ? "gold" : "money").AsInteger());
        const std::string vin = purchase.At("data").At("VIN").AsText();
        if (PostAbout(vin, "vehicles/buy", purchase))
            owned.push_back(vin);
    }

    void Sell() {
        const std::string vin = owned.empty() ? "" : random.Pick(owned);
        if (PostAbout(vin, "vehicles/sell", vin))
            std::erase(owned, vin);
    }

    // Notes the car before sending, because afterwards it would be too late if the server dies.
    // Only a plain true counts as confirmed.
    bool PostAbout(const std::string& vin, std::string_view path, const Json& body) {
        vinInDoubt = vin;
        return Post(path, body) == Json(true);
    }

    Json Post(std::string_view path, const Json& body) {
        const HttpConnection::Reply reply = player.Send("POST", path, body.Dump());
        // A status of 0 stands for no reply at all, and the caller then gets a null.
        connected = reply.status != 0;
        return connected ? Player::Decode(path, reply) : Json();
    }

    // Must stay ahead of counter, whose initial value is fetched through it; members are
    // initialised in the order of their declaration.
    Player player;
    engine::Random random;
    Json::Array cars;
    Json counter = player.Post("player/storage/create/my", Object{{"type", "Counter"}, {"value", 0}});
    // Equals the value last confirmed in the stored counter.
    int64_t saves = 0;
    int grants = 0;
    std::string vinInDoubt;
    bool connected = true;
};

void CheckBooks(server::Database db) {
    EXPECT_EQ(db.One<std::string>("PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(db.Has("PRAGMA foreign_key_check")) << "a car without its owner";
    // Within a transfer, what one account gives another receives, so each currency must cancel
    // out.
    EXPECT_FALSE(db.Has("SELECT 1 FROM ledger GROUP BY transfer, currency HAVING sum(amount) != 0"));
    // The join leaves out accounts that are no player's; only players are held to zero or more.
    EXPECT_FALSE(db.Has("SELECT 1 FROM balances JOIN players ON id = account WHERE amount < 0"));
    // Adds up the ledger anew and keeps the sums that have no equal row in balances. This relies
    // on that table's columns being account, currency and amount, in that order.
    EXPECT_FALSE(
        db.Has("SELECT account, currency, sum(amount) FROM ledger GROUP BY 1, 2 EXCEPT SELECT * FROM balances"));

    const int bought = db.One<int>("SELECT count(*) FROM ledger WHERE account = 'Game.Shop.Autodealer'");
    const int sold = db.One<int>("SELECT count(*) FROM ledger WHERE account = 'Game.Vehicle.FastSell'");
    // Without a single sale the count of cars below would say little.
    EXPECT_GT(sold, 0);
    EXPECT_EQ(db.One<int>("SELECT count(*) FROM vehicles"), bought - sold);
}

TEST(Crashes, LoseNothingThatWasAcknowledged) {
    const engine::TemporaryFolder folder;
    std::optional<ServerProcess> process(std::in_place, folder.path);
    std::deque<RandomPlayer> players;
    for (int seed = 1; seed <= 8; ++seed)
        players.emplace_back(process->url, seed);

    // The rising numbers let the kills fall on an almost empty database as well as on a fuller
    // one.
    for (const int stepsUntilKill : {20, 60, 100, 200, 400}) {
        // Copied while no thread runs, so that players can pick from each other's cars without
        // reading a list that is being changed.
        std::vector<std::vector<std::string>> garages;
        for (const RandomPlayer& player : players)
            garages.push_back(player.owned);

        std::atomic<int> steps = 0;
        std::vector<std::jthread> threads;
        // Each player gets the garage of the next, and the last of the eight that of the first.
        for (size_t i = 0; i < players.size(); ++i)
            threads.emplace_back([&, i] { players[i].Play(garages[(i + 1) % players.size()], steps); });
        // Stops waiting after 30,000 pauses of a millisecond or more, so a server that hangs
        // cannot hold up the test for ever.
        for (int waited = 0; steps < stepsUntilKill && waited < 30'000; ++waited)
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(process->End(SIGKILL), SIGKILL);
        // Joins the threads, which must be over before the players are checked and given a new
        // address.
        threads.clear();

        process.emplace(folder.path);
        for (RandomPlayer& player : players)
            player.CheckAndResume(process->url);
    }

    // A connection left open must not keep the server from ending in order on SIGTERM.
    const HttpConnection idle(process->url);
    EXPECT_EQ(process->End(SIGTERM), 0);
    CheckBooks(server::Database(folder.path / "server.db"));
}

/// Sells four cars of Ann's at once, with Bob outbid by Carl on each, and kills the server during a different step of
/// each lot's claim. Whatever the killed step did or did not do, starting again and pressing every step once more
/// leaves each car Carl's, pays Ann once and gives Bob all his gold.
TEST(Crashes, AClaimKilledAtAnyStepLosesNothingAndPaysNothingTwice) {
    const engine::TemporaryFolder folder;
    const engine::Path content = folder.path / "content";
    // A copy, so that the changed market and wallet do not touch the content that other tests use.
    std::filesystem::copy(engine::ContentFolder(), content, std::filesystem::copy_options::recursive);
    // With an hour of one second, a lot open for six hours ends after six seconds.
    engine::WriteTextFile(content / "market.json", R"({"feePercent": 10, "hourSeconds": 1})",
                          engine::FileKind::Replaceable);
    engine::WriteTextFile(content / "starting_wallet.json", R"({"money": 100000, "gold": 1000})",
                          engine::FileKind::Replaceable);
    const std::vector<std::string> options = {"--content-dir", content.string()};
    std::optional<ServerProcess> process(std::in_place, folder.path / "data", options);
    Player ann(process->url, "ann");
    Player bob(process->url, "bob");
    Player carl(process->url, "carl");

    std::vector<std::string> cars;
    // Five cars at 16000 take 80000 of Ann's 100000 money. The fifth is not offered and must stay
    // hers.
    for (int i = 0; i < 5; ++i)
        cars.push_back(ann.Buy(Purchase("Burro", "MONEY", 16000)));
    std::vector<std::string> lots;
    for (int i = 0; i < 4; ++i) {
        const Object lot{{"vin", cars[i]}, {"price", Object{{"price", 20}}}, {"period", 6}};
        lots.push_back(ann.Post("trade/open", lot).At("tid").AsText());
        // Bob's 22 is held until Carl's 30 beats it and he takes it back. Over four lots Carl pays
        // 120, and Ann gets 27 each time, 108 in all.
        EXPECT_TRUE(bob.Does("trade/offer/new", Object{{"tid", lots[i]}, {"offer", Object{{"price", 22}}}}));
        EXPECT_TRUE(carl.Does("trade/offer/new", Object{{"tid", lots[i]}, {"offer", Object{{"price", 30}}}}));
    }
    // Half a second more than the six that the lot opened last needs to end.
    std::this_thread::sleep_for(6500ms);

    // Returns the raw reply, so that the caller decides whether a missing answer matters. The
    // order is Carl's car, Ann's gold, Bob's refund and the closing.
    const auto step = [&](size_t number, const std::string& tid) {
        const std::pair<const Player*, std::string_view> steps[] = {{&carl, "trade/lot/take/vehicle"},
                                                                    {&ann, "trade/lot/take/gold"},
                                                                    {&bob, "trade/offer/return"},
                                                                    {&ann, "trade/lot/close"}};
        const auto& [player, path] = steps[number];
        const Json body = path == "trade/lot/close" ? Json(Object{{"tid", tid}}) : Json(tid);
        return player->Send("POST", path, body.Dump());
    };
    const auto expectNothingLost = [&] {
        server::Database db(folder.path / "data" / "server.db");
        EXPECT_FALSE(db.Has("SELECT 1 FROM ledger GROUP BY transfer, currency HAVING sum(amount) != 0"));
        EXPECT_FALSE(
            db.Has("SELECT account, currency, sum(amount) FROM ledger GROUP BY 1, 2 EXCEPT SELECT * FROM balances"));
        // Three players began with 1000 gold each, and whatever is on hold or taken as a fee lies
        // in the market's accounts. At the end that is 2988 with the players and 12 in fees.
        EXPECT_EQ(db.One<int64_t>("SELECT sum(amount) FROM balances WHERE currency = 'Gold' AND"
                                  " (account IN (SELECT id FROM players) OR account LIKE 'Game.Market.%')"),
                  3000);
        EXPECT_EQ(db.One<int>("SELECT count(*) FROM vehicles WHERE owner IN (?, ?)", ann.id, carl.id), 5);
        // A car is on sale exactly while its lot waits to settle.
        EXPECT_FALSE(db.Has("SELECT 1 FROM vehicles JOIN trade_lots USING (vin) WHERE on_market != (status = 0)"));
    };

    // Each lot is killed one step later than the one before: lot 2 has steps 0 and 1 done and dies
    // in step 2.
    for (size_t killed = 0; killed < lots.size(); ++killed) {
        for (size_t before = 0; before < killed; ++before)
            EXPECT_EQ(step(before, lots[killed]).status, 200);
        {
            // The block joins this thread before the server is replaced and the players get their
            // new address.
            const std::jthread inFlight([&] { step(killed, lots[killed]); });
            // Waits 0, 200, 400 and 600 microseconds, so that the kill meets the request at a
            // different moment each time.
            std::this_thread::sleep_for(std::chrono::microseconds(200 * killed));
            EXPECT_EQ(process->End(SIGKILL), SIGKILL);
        }
        process.emplace(folder.path / "data", options);
        for (Player* player : {&ann, &bob, &carl})
            player->url = process->url;
        // Comes before the repeats, so that a step left half done would show.
        expectNothingLost();
        // Steps that were already done must answer as they did the first time: the first two with
        // the lot and its buyer, the others with true.
        for (size_t again = 0; again < 4; ++again) {
            const Json answer = Json::Parse(step(again, lots[killed]).body);
            EXPECT_EQ(answer.IsObject() ? answer.At("buyer") : answer, again < 2 ? Json(carl.id) : Json(true))
                << "step " << again << " of lot " << killed;
        }
    }

    expectNothingLost();
    EXPECT_EQ(Each(carl.Get("vehicles/list/my").At("Vehicles"), "VIN"), List(cars[0], cars[1], cars[2], cars[3]));
    // Each sale paid Ann 30 less a fee of 3, once.
    EXPECT_EQ(List(ann.Balance("Gold"), bob.Balance("Gold"), carl.Balance("Gold")), List(1108, 1000, 880));
    EXPECT_EQ(process->End(SIGTERM), 0);
}

} // namespace
} // namespace testing_support
