#pragma once

#include "engine/base/ordered_map.h"
#include "wire/prelude.h"

namespace wire {

/// Amounts by currency key.
using Amounts = engine::OrderedMap<std::string, int>;

/// Balances, a price or a reward. It starts with money, gold and experience at 0, and can hold other keys too.
/// In JSON it is a plain object of amounts, and reading one leaves the keys that it lacks as they are.
struct Wallet {
    static constexpr char MONEY[] = "Money";
    static constexpr char GOLD[] = "Gold";
    static constexpr char XP[] = "XP";
    static constexpr char REPUTATION[] = "R";
    static constexpr char LEVEL[] = "LVL"; ///< only in the player's own balances, worked out from the experience

    Amounts amounts{{MONEY, 0}, {GOLD, 0}, {XP, 0}};

    int Money() const { return amounts.ValueOr(MONEY, 0); }
    int Gold() const { return amounts.ValueOr(GOLD, 0); }
    int Xp() const { return amounts.ValueOr(XP, 0); }

    void AddMoney(int amount) { Increase(MONEY, amount); }
    void AddGold(int amount) { Increase(GOLD, amount); }
    void AddXp(int amount) { Increase(XP, amount); }
    /// A negative amount subtracts, also below zero, and the sum stops at the limits of an `int`.
    void Increase(const std::string& key, int amount);
};

/// The player's balances: the answer of "currency/my".
struct Balances {
    Wallet wallets;

    void Describe(Fields& fields);
};

} // namespace wire

namespace engine {
ENGINE_DECLARE_JSON_CODEC(wire::Wallet);
}
