#include "wire/wallet/wallet.h"

#include <algorithm>
#include <limits>

namespace wire {

void Wallet::Increase(const std::string& key, int amount) {
    const int64_t sum = int64_t{amounts[key]} + amount;
    amounts[key] =
        static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Balances::Describe(Fields& fields) {
    fields("wallets", wallets);
}

} // namespace wire

namespace engine {

Json JsonCodec<wire::Wallet>::Write(const wire::Wallet& wallet, const JsonSettings&) {
    return ToJson(wallet.amounts);
}

void JsonCodec<wire::Wallet>::Read(const Json& json, wire::Wallet& wallet, const JsonSettings&) {
    for (const auto& [key, amount] : FromJson<wire::Amounts>(json))
        wallet.amounts[key] = amount;
}

} // namespace engine
