/*
 * Runs the level-up celebration through the screens and a test server. Each test signs in, lets
 * the garage read the wallet, writes an XP balance straight into the server's table, then goes to
 * Settings and back so that the garage meets the new level. The first test counts the gift
 * requests along the way; the second spoils the reply to one and tries again.
 */
#include "flow/flow_test.h"
#include "game/api/wallet/currency_service.h"

namespace game {
namespace {

using LevelUp = FlowTest;

TEST_F(LevelUp, ARisenLevelIsCelebratedOnceAndItsGiftIsTheServersAndGivenOnce) {
    Play({"include sign-in", "include first-car", "click #Settings", "click #Back", "expect-state Garage",
          "wait 0.5"}); // until the garage has read the wallet
    EXPECT_TRUE(Requests("reward/level/gift").empty()) << "the first level seen is only noted";

    ServerDatabase().Run("INSERT INTO balances VALUES (?, 'XP', 1200) ON CONFLICT DO UPDATE SET amount = 1200",
                         CurrentPlayerProvider::uid.ToString());
    const auto wallet = Services::Get<CurrencyService>()->data;
    Play({"click #Settings", "click #Back", "expect \"Level up!\"", "wait 1.6", "expect \"2\"",
          "click \"Collect the gift\"", "expect \"New Level Gift\""});
    // Summed over the three balances, so the check holds whichever of them the gift raises. The
    // wallet is fetched again before the second sum, since the gift is added on the server.
    const int before = wallet->Money() + wallet->Gold() + wallet->Xp();
    Play({"click #GiftCardAnimation", "expect \"Take it\""});
    Await(Services::Get<CurrencyService>()->Get());
    EXPECT_GT(wallet->Money() + wallet->Gold() + wallet->Xp(), before);
    EXPECT_EQ(Requests("reward/level/gift").size(), 1u);

    Play({"click \"Take it\"", "expect-no \"New Level Gift\"", "click #Settings", "click #Back", "wait 1",
          "expect-no \"Level up!\""});
    EXPECT_EQ(Requests("reward/level/gift").size(), 1u);
}

TEST_F(LevelUp, AGiftThatTheServerRefusesLeavesTheCardsToTurnAgain) {
    Play({"include sign-in", "include first-car", "click #Settings", "click #Back", "expect-state Garage",
          "wait 0.5"}); // until the garage has read the wallet
    ServerDatabase().Run("INSERT INTO balances VALUES (?, 'XP', 1000) ON CONFLICT DO UPDATE SET amount = 1000",
                         CurrentPlayerProvider::uid.ToString());
    // Only a request that names the gift's path gets the 200 with a null body; for the others the
    // function returns no reply.
    Spoil([](const std::string& request) {
        return request.find("reward/level/gift") != request.npos ? std::optional(Server::Reply(200, "null"))
                                                                 : std::nullopt;
    });
    Play({"click #Settings", "click #Back", "click \"Collect the gift\"", "click #GiftCardAnimation",
          "expect \"The gift could not be collected. Try again in a moment.\"", "click \"OK\""});
    // With the spoiling ended, the same card is clicked again without leaving the screen.
    Spoil(nullptr);
    Play({"click #GiftCardAnimation", "expect \"Take it\""});
}

} // namespace
} // namespace game
