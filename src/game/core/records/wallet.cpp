#include "game/core/records/wallet.h"

#include "engine/math/math.h"

namespace game {

void Wallet::Increase(const std::string& key, int amount) {
    amounts[key] = RoundToInt(static_cast<double>(amounts[key]) + amount); // stops at the limits of an int
}

Json Wallet::ToJson() const {
    return engine::ToJson(amounts);
}

Wallet Wallet::FromJson(const Json& json) {
    Wallet wallet;
    for (const auto& [key, amount] : engine::FromJson<Amounts>(json))
        wallet.amounts[key] = amount;
    return wallet;
}

} // namespace game
