#pragma once

#include "server/wallet/ledger.h"

/// Carts that the server priced and signed, kept for the player they were priced for until one of them pays. Pricing
/// is free and may be asked for again and again, so only a player's newest few carts are kept, and only for a while
/// (`Limits`): an older one is refused as if it had never been signed.
namespace server {

struct SignedCart {
    std::string vin;   ///< of the car that it tunes; empty for other goods
    std::string lines; ///< as JSON, priced
    int gold = 0;
    int money = 0;

    void Describe(Fields& fields);
    /// What paying with it takes: every currency that it costs.
    std::vector<Charge> Charges() const;
};

/// Keeps it for the caller under that signature, and forgets what no longer may be paid with: the caller's carts
/// beyond the newest few, and anybody's that are past their time.
void KeepSignedCart(Call& call, const std::string& sign, const SignedCart& cart);
/// The caller's cart of that signature, while it is kept.
std::optional<SignedCart> FindSignedCart(Call& call, const std::string& sign);
/// A signature serves one purchase.
void UseSignedCart(Call& call, const std::string& sign);

} // namespace server
