/*
 * Stores priced carts per player and signature, and prunes the table each time one is added. A
 * purchase finds the cart, reads its charges, and uses it up by deleting its row.
 */
#include "server/wallet/signed_carts.h"

namespace server {
namespace {

/// Carts made at or before this are past their time.
DateTime Expired(const Call& call) {
    return call.now - call.limits.signedCartLife;
}

} // namespace

// FindSignedCart selects columns of these same names in this order, so keep the two in step.
void SignedCart::Describe(Fields& fields) {
    fields("vin", vin);
    fields("lines", lines);
    fields("gold", gold);
    fields("money", money);
}

// Zero amounts are left out: 0 gold and 300 money gives one charge.
std::vector<Charge> SignedCart::Charges() const {
    std::vector<Charge> charges;
    for (const Charge charge : {Charge{Currency::Gold, gold}, Charge{Currency::Money, money}})
        if (charge.amount != 0)
            charges.push_back(charge);
    return charges;
}

void KeepSignedCart(Call& call, const std::string& sign, const SignedCart& cart) {
    call.db.Run("INSERT INTO tuning_carts VALUES (?, ?, ?, ?, ?, ?, ?)", sign, call.player, cart.vin, cart.lines,
                cart.gold, cart.money, call.now);
    call.db.Run("DELETE FROM tuning_carts WHERE made_at <= ?", Expired(call));
    // Runs after the insert, so the new cart counts towards the limit; rowid settles carts made at
    // the same moment.
    call.db.Run("DELETE FROM tuning_carts WHERE player = ?1 AND rowid NOT IN (SELECT rowid FROM tuning_carts"
                " WHERE player = ?1 ORDER BY made_at DESC, rowid DESC LIMIT ?2)",
                call.player, call.limits.signedCarts);
}

std::optional<SignedCart> FindSignedCart(Call& call, const std::string& sign) {
    return call.db.Find<SignedCart>(
        "SELECT vin, lines, gold, money FROM tuning_carts WHERE sign = ? AND player = ? AND made_at > ?", sign,
        call.player, Expired(call));
}

void UseSignedCart(Call& call, const std::string& sign) {
    // A second use deletes no row, so the count is 0 and it is refused.
    Require(call.db.Run("DELETE FROM tuning_carts WHERE sign = ? AND player = ?", sign, call.player) == 1);
}

} // namespace server
