/*
 * Checks the forms in which the game keeps and sends its data: settings on disk, ids and wallets
 * as JSON, and encrypted text. The settings tests work on a file in a temporary folder and reopen
 * it to see what was really written. The others compare exact text, so key order and date format
 * count as well.
 */
#include "game/core/records/wallet_transaction.h"
#include "game/core/storage/saves_manager.h"
#include "game/core/storage/settings_assistant.h"
#include "game/core/storage/text_ciphers.h"
#include "support/matchers.h"

namespace game {
namespace {

using namespace testing_support;
namespace settings = SettingsAssistant;

class GameSettings : public testing::Test {
protected:
    /// Without the save that ending normally would make.
    void CrashAndRestart() {
        // Destroying the store may write the file, so the text read beforehand is put back. The
        // new store then sees only what the Set calls had already written.
        const std::string onDisk = ReadTextFile(file);
        stored.reset();
        WriteTextFile(file, onDisk);
        stored.emplace(file);
    }

    const TemporaryFolder folder;
    const Path file = folder.path / "settings.json";
    std::optional<StoredSettings> stored{std::in_place, file};
};

TEST_F(GameSettings, EveryKindIsOnDiskAsSoonAsItIsSet) {
    const DateTime date = DateTime::Parse("2024-05-01T13:45:07.1234567Z").value();
    settings::isFirstRun.Set(false);
    settings::MusicVolume.Set(0.25f);
    settings::ExclusiveEndTime.Set(date);
    for (const char* player : {"ana", "", "bo", "ana"})
        settings::AddRecentlyPlayedWithUser(player);

    CrashAndRestart();
    EXPECT_FALSE(settings::isFirstRun.Get());
    EXPECT_EQ(settings::MusicVolume.Get(), 0.25f);
    EXPECT_EQ(settings::ExclusiveEndTime.Get(), date);
    // Of "ana", "", "bo" and "ana", the empty name and the repeat are dropped.
    EXPECT_EQ(stored->GetString("RECENTLY_PLAYED_WITH"), R"(["ana","bo"])");
    EXPECT_EQ(settings::FpsLimiter.Get(), 60);
    EXPECT_FALSE(stored->HasKey("FPS_LIMIT")) << "a default is never written back";

    settings::ClearAll();
    EXPECT_TRUE(settings::isFirstRun.Get());
}

TEST_F(GameSettings, AnOlderFormatIsWipedOnce) {
    settings::FpsLimiter.Set(30);
    // The first SavesManager wipes the settings, so the limit of 30 falls back to 60. The second
    // one, on the next line, still finds the flag, which shows that the wipe is not repeated.
    SavesManager().Set("flag", true);
    EXPECT_TRUE(SavesManager().Get<bool>("flag"));
    EXPECT_EQ(stored->GetFloat("flag"), 1);
    EXPECT_EQ(settings::FpsLimiter.Get(), 60);
}

TEST(Ids, AreBareStringsAndAnAbsentOneReadsBack) {
    using Owners = std::map<VIN, UID>;
    const std::string text = R"({"Marlin_1_2":"ana","Solana_3":null})";
    const auto owners = FromJsonText<Owners>(text);
    EXPECT_EQ(ToJsonText(owners), text);
    // The base name ends at the first underscore; a VIN without one throws, as the next check
    // shows.
    EXPECT_EQ(owners.begin()->first.GetVehicleBaseName(), "Marlin");
    EXPECT_THAT([] { VIN("Marlin").GetVehicleBaseName(); }, FailsWith("Invalid string format"));
    EXPECT_THAT([] { FromJsonText<UID>("7"); }, FailsWith("Unexpected token type parsing UID."));
}

TEST(Wallets, KeepTheirThreeKeysAndPayInTheServersForm) {
    EXPECT_EQ(ToJsonText(FromJsonText<Wallet>(R"({"R":2,"Gold":5})")), R"({"Money":0,"Gold":5,"XP":0,"R":2})");

    // The .9 tests the wire format, which drops the fraction and does not round up: createAt ends
    // in 07Z, not 08Z.
    DateTime::SetClock([] { return DateTime::Parse("2024-05-01T13:45:07.9Z").value(); });
    WalletTransactionBuilder payment;
    payment.FromMe().To(WalletRef::Game_Shop_Autodealer()).AsPayment();
    EXPECT_THAT([&] { payment.Pay({}).Build(); }, FailsWith("Amount of Payment is empty"));
    EXPECT_EQ(ToWireJson(WalletTransactionWithPayload<int>{payment.Pay({{"MONEY", 9}}).Build(), 1}),
              R"({"transaction":{"transactionID":"","sourceWallet":"Me","targetWallet":"Game.Shop.Autodealer",)"
              R"("amount":{"MONEY":9},"type":4,"createAt":"2024-05-01T13:45:07Z"},"data":1})");
    // The clock is static, so it must not stay fixed for the tests that follow.
    DateTime::SetClock(nullptr);
}

// The expected texts were made with the openssl command.
TEST(TextCiphers, AgreeWithAnotherImplementationAndRefuseDamage) {
    const std::string clear = "hop ё🚗";
    const EncryptionHelper aes("secret", AsBytes("thirteen-byte"));
    EXPECT_EQ(aes.Encrypt(clear), "0+zgKbyUeM3vfO0qsFMJIg==");
    // Base64 text that passes through a URL query can have its plus signs turned into spaces;
    // Decrypt has to accept that form too.
    EXPECT_EQ(aes.Decrypt(ReplaceAll(aes.Encrypt(clear), "+", " ")), clear);

    const StringUtil des({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(des.Crypt(clear), "yWaMT1MVO9j+oX5rglSeyQ==");
    EXPECT_EQ(des.Decrypt(des.Crypt(clear)), clear);
    // "AAAA" decodes to three bytes, too few for a cipher block.
    EXPECT_THAT([&] { des.Decrypt("AAAA"); }, FailsWith("damaged"));
}

} // namespace
} // namespace game
