#pragma once

#include "game/core/contexts/data_context.h"
#include "game/core/records/wallet.h"
#include "wire/wallet/wallet.h"

namespace game {

/// The player's balances, or the reward of an event.
class Currency : public BaseDataContext, private wire::Balances {
public:
    static constexpr const char* reputationKey = Wallet::REPUTATION;
    static constexpr const char* levelKey = Wallet::LEVEL;

    /// At level 1, with nothing.
    Currency();
    /// With exactly these amounts.
    explicit Currency(Wallet wallet) : Balances{std::move(wallet)} {}

    int Money() const { return wallets.Money(); }
    int Gold() const { return wallets.Gold(); }
    int Xp() const { return wallets.Xp(); }
    // A reward may have neither of these two, and then they are errors.
    int Level() const { return Required(levelKey); }
    int Reputation() const { return Required(reputationKey); }
    const Amounts& Wallets() const { return wallets.amounts; }

    bool HasMoney(int amount) const { return Money() >= amount; }
    bool HasGold(int cost) const { return Gold() >= cost; }

    void AddMoney(int amount) { wallets.AddMoney(amount); }
    void AddGold(int amount) { wallets.AddGold(amount); }
    void AddXp(int amount) { wallets.AddXp(amount); }
    void AddReputation(int amount) { wallets.Increase(reputationKey, amount); }

    /// Takes over the other's balances and raises `onChanged`. The context's listeners are not told: the balance
    /// panel answers them by asking the server again, which would never end.
    void ReplaceWith(const Currency& other);

    Event<Currency&> onChanged;

    using Balances::Describe;

private:
    int Required(const std::string& key) const;
};

/// A reward as labelled texts; nothing, and an error in the log, when there is no reward.
std::optional<OrderedMap<std::string, std::string>> GetBaseRewards(const std::shared_ptr<const Currency>& rewards);

} // namespace game
