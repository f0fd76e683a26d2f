/*
 * Checks how a session starts, survives a lost server and ends, by spoiling replies or stopping
 * the server while the scripted player goes on. A spoiler stays in force until another call to
 * Spoil replaces it, so each test that needs the server back lifts it first. Order and number of
 * requests are read from the record that Requests gives.
 */
#include "flow/flow_test.h"
#include "game/api/wallet/currency_service.h"
#include "game/multiplayer/backend/backend_connection_service.h"

namespace game {
namespace {

using Session = FlowTest;

TEST_F(Session, ASecondStartNeedsNoClickAndFindsTheCarAndTheBalance) {
    Play({"include sign-in", "include first-car"});
    Restart();
    Play({"expect-state Garage", "expect Bellwether", "expect 8,000"});
}

TEST_F(Session, ALostServerIsWaitedForAndGoodNewsCanBeTakenBack) {
    // No request gets past this spoiler. The wallet is read at once so that a request meets it
    // now, instead of whenever the game next makes one.
    const auto loseServer = [&] {
        Spoil([](const std::string&) { return ""; });
        Await(Services::Get<CurrencyService>()->Get());
    };
    Play({"include sign-in"});
    loseServer();
    // The click must fail for one reason, that something lies over the button; a missing button
    // would not do.
    Play({"wait 25", "expect-failure covered click \"Visit the dealer\""});

    Spoil({});
    Play({"expect Connected"});
    // The server goes again while "Connected" is still on the screen, so the good news has to be
    // withdrawn and the cover put back.
    loseServer();
    Play({"wait 5", "expect-no Connected", "expect-failure covered click \"Visit the dealer\""});

    Spoil({});
    Play({"expect Connected", "click \"Visit the dealer\"", "expect-state Autodealer"});
    ForgiveErrors();
}

TEST_F(Session, AStoppedServerCoversTheGameUntilItIsBack) {
    Play({"include sign-in"});
    StopServer();
    Await(Services::Get<CurrencyService>()->Get());
    Play({"wait 25", "expect-failure covered click \"Visit the dealer\""});

    StartServer();
    Play({"expect Connected", "click \"Visit the dealer\"", "expect-state Autodealer"});
    ForgiveErrors();
}

TEST_F(Session, ABackendThatRefusesItsSocketHoldsUpNothing) {
    Spoil([](const std::string& request) -> std::optional<std::string> {
        if (request.starts_with("GET /backend/socket"))
            return Server::Reply(403, "");
        return std::nullopt;
    });
    Play({"include sign-in", "include first-car", "include city", "click #Pause", "click \"Garage\"", "click \"Yes\"",
          "expect-state Garage", "click #Party", "expect \"Parties are not available right now.\""});
    // Signing in still went through, since the spoiler matches only the socket's request line. The
    // missing connection below is thus the socket's doing.
    EXPECT_FALSE(Requests("POST /backend/signin").empty());
    EXPECT_FALSE(Services::Get<BackendConnectionService>()->IsConnectedAndActive());
}

TEST_F(Session, ARejectedTokenLeadsToTheLoginEvenFromTheCity) {
    Play({"include sign-in", "include first-car", "include city"});
    Spoil([](const std::string&) { return Server::Reply(401, ""); });
    // No click leads here: a request that the game makes by itself within the 31 seconds has to
    // meet the 401.
    Play({"wait 31", "expect-state Login", "expect Play"});
    // The 401 answers signing in as well, so it must be lifted before Play is clicked.
    Spoil({});
    Play({"click Play", "expect Bellwether"});
    ForgiveErrors();
}

TEST_F(Session, TheLoadingReadsTheDecoratedGarageBeforeTheWalletAndTheStatistics) {
    Play({"include sign-in"});
    // Gives the place of the first request that contains the text. When there is none the test is
    // marked as failed but runs on, with the number of requests as the index: 40 for a list of 40.
    const auto firstIndex = [&](std::string_view text) {
        const std::vector<std::string> all = Requests("");
        const auto found = std::ranges::find_if(all, [&](const std::string& r) { return r.find(text) != r.npos; });
        EXPECT_NE(found, all.end()) << text;
        return found - all.begin();
    };
    const auto garage = firstIndex("GarageCustomizeStorage");
    // Equal indexes mean one and the same request: the first read of the player's storage is the
    // one for the decorated garage.
    EXPECT_EQ(garage, firstIndex("storage/get/my"));
    EXPECT_LT(firstIndex("follow"), garage);
    EXPECT_LT(garage, firstIndex("stats"));
}

class SpoiltLoading : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(SpoiltLoading, EndsInTheGarageWhicheverRequestIsHit) {
    const std::string replies[] = {"", Server::Reply(500, "oops"), Server::Reply(200, "<html>{")};
    Play({"include sign-in"});
    for (const char* path :
         {"game/data", "profile/my", "follow", "storage/get/my", "stats", "achievements", "list/my"}) {
        SCOPED_TRACE(path);
        // The test and the spoiler's copy share this flag, and exchange lets just one request take
        // the hit even if two arrive together.
        const auto hit = std::make_shared<std::atomic<bool>>();
        Spoil([=, reply = replies[GetParam()]](const std::string& request) -> std::optional<std::string> {
            // The path must stand before the first line break, so a match in a header or body does
            // not count. A path that is absent gives npos, which is less than nothing, and the
            // flag is then left untouched for a later request.
            if (request.find(path) < request.find('\r') && !hit->exchange(true))
                return reply;
            return std::nullopt;
        });
        Restart();
        Play({"expect-state Garage", "expect Welcome!"});
        // Without this, a path that the loading no longer asks for would pass with nothing spoilt.
        EXPECT_TRUE(*hit);
    }
    ForgiveErrors();
}

// The range gives 0, 1 and 2, the indexes of the replies array; a fourth reply needs the range
// widened too.
INSTANTIATE_TEST_SUITE_P(SilenceErrorAndGarbage, SpoiltLoading, testing::Range(0, 3));

} // namespace
} // namespace game
