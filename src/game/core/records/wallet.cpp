/*
 * Adds to a wallet's balances and converts them to and from JSON.
 */
#include "game/core/records/wallet.h"

#include "engine/math/math.h"

namespace game {

void Wallet::Increase(const std::string& key, int amount) {
    // The sum is made in double, where 2147483647 + 1 does not overflow as it would in int.
    amounts[key] = RoundToInt(static_cast<double>(amounts[key]) + amount); // stops at the limits of an int
}

} // namespace game

namespace engine {

Json JsonCodec<game::Wallet>::Write(const game::Wallet& wallet, const JsonSettings&) {
    return ToJson(wallet.amounts);
}

void JsonCodec<game::Wallet>::Read(const Json& json, game::Wallet& wallet, const JsonSettings&) {
    // Merges rather than replaces: a wallet with Gold 5 that reads Money 10 ends with both.
    for (const auto& [key, amount] : FromJson<game::Amounts>(json))
        wallet.amounts[key] = amount;
}

} // namespace engine
