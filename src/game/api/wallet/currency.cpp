/*
 * Keeps a player's amounts by key and tells listeners when they are replaced as a whole. It also
 * turns a set of rewards into named texts for display.
 */
#include "game/core/records/currency.h"

#include "engine/base/log.h"

namespace game {

Currency::Currency() {
    wallets.Increase(reputationKey, 0);
    wallets.Increase(levelKey, 1);
}

void Currency::ReplaceWith(const Currency& other) {
    // Only the amounts are taken over. The listeners of this object stay, and hear of the change
    // once the new amounts are in place.
    wallets = other.wallets;
    onChanged.Raise(*this);
}

int Currency::Required(const std::string& key) const {
    const int* amount = wallets.amounts.Find(key);
    if (!amount)
        throw Error("The wallet has no {}", key);
    return *amount;
}

std::optional<OrderedMap<std::string, std::string>> GetBaseRewards(const std::shared_ptr<const Currency>& rewards) {
    if (!rewards) {
        LogError("Can't got rewards from server!");
        return std::nullopt;
    }
    return {{{"Experience", std::to_string(rewards->Xp())},
             {"Gold", std::to_string(rewards->Gold())},
             {"Money", std::to_string(rewards->Money())}}};
}

} // namespace game
