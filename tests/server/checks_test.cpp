#include "server/accounts/accounts.h"
#include "server/accounts/tokens.h"
#include "server/server_test.h"
#include "server/storage/storage.h"
#include "server/vehicles/dealer.h"
#include "server/wallet/rewards.h"

namespace server {
namespace {

using testing_support::Purchase;

/// The checks of the routes that cost money, called as a preview would: in a call of their own, on a database of
/// their own, so that what they leave behind shows.
class Checks : public testing_support::ServerTest {
protected:
    /// With the starting 1000 money, and no gold.
    Checks() {
        SignInWithDevice(call, "device-of-ann");
        Transfer(call, call.player, accounts::newPlayers, Currency::Gold, 1000);
    }

    int64_t Changes() { return db.One<int64_t>("SELECT total_changes()"); }

    Database db{folder.path / "checks.db"};
    const Catalogue catalogue = Catalogue::Read(settings.contentFolder);
    const Tokens tokens{folder.path / "checks.key"};
    const Limits limits;
    Call call{db, catalogue, tokens, limits, engine::DateTime::UtcNow()};
};

TEST_F(Checks, ADealersPurchaseIsPricedWithoutChangingAnythingAndRefusedAsTheBuyWouldBe) {
    const int64_t before = Changes();
    const VehicleSale sale = CheckVehiclePurchase(call, ReadRequest<VehiclePurchase>(CheapCar().Dump()));
    EXPECT_EQ(sale.charge.currency, Currency::Money);
    EXPECT_EQ(sale.charge.amount, 100);
    EXPECT_EQ(Changes(), before);

    // Gold for the fine car costs 855 after its discount, more than the caller has.
    for (const Json& refused : {Purchase("Cheap", "MONEY", 99), Purchase("Cheap", "Gold", 0),
                                Purchase("Nothing", "MONEY", 100), Purchase("Fine", "Gold", 855)}) {
        const auto purchase = ReadRequest<VehiclePurchase>(refused.Dump());
        EXPECT_THROW(CheckVehiclePurchase(call, purchase), Refusal) << refused.Dump();
        EXPECT_THROW(BuyVehicle(call, purchase), Refusal) << refused.Dump();
    }
    EXPECT_EQ(Changes(), before);
}

TEST_F(Checks, ARedeemCodeSaysWhatItWouldGrantAndGrantsItOnlyOnce) {
    const int64_t before = Changes();
    EXPECT_EQ(CheckRedeemCode(call, "CASH").status, wire::RedeemCodeStatus::NEW);
    EXPECT_EQ(CheckRedeemCode(call, "OLD").status, wire::RedeemCodeStatus::EXPIRED);
    EXPECT_THROW(CheckRedeemCode(call, "NOSUCH"), Refusal);
    EXPECT_EQ(Changes(), before);

    EXPECT_EQ(ActivateRedeemCode(call, "CASH").status, wire::RedeemCodeStatus::NEW);
    EXPECT_EQ(BalanceOf(call, Currency::Money), 1050);
    EXPECT_EQ(CheckRedeemCode(call, "CASH").status, wire::RedeemCodeStatus::USED);
    Transfer(call, accounts::newPlayers, call.player, Currency::Gold, 1);
    EXPECT_THROW(CheckRedeemCode(call, "TOOMUCH"), Refusal); // the wallet could not hold it
    EXPECT_THROW(ActivateRedeemCode(call, "TOOMUCH"), Refusal);
}

} // namespace
} // namespace server
