/*
 * Moves currency between named accounts by double entry and keeps a running balance beside the
 * entries. `Spend` and `Earn` wrap `Transfer` for the caller and add to the statistics; `Transfer`
 * books both sides through `Book`, which enforces the limits of a balance. Reads go to `balances`
 * and do not sum the ledger. The level is derived from the XP balance.
 */
#include "server/wallet/ledger.h"

#include "engine/base/random.h"
#include "server/progress/stats.h"

namespace server {
namespace {

constexpr int experiencePerLevel = 1000;

void Book(Call& call, const std::string& transfer, std::string_view account, Currency currency, int amount) {
    const std::string name = engine::EnumName(currency);
    call.db.Run("INSERT INTO ledger VALUES (?, ?, ?, ?, ?)", transfer, account, name, amount, call.now);
    // The first booking creates the balance with the amount itself; later ones add to it. The new
    // balance comes back from the same statement, so the check below judges the state after the
    // booking.
    const auto balance = call.db.One<int64_t>(
        "INSERT INTO balances VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET amount = amount + ?3 RETURNING amount",
        account, name, amount);
    // Accounts named "Game." may go below zero. Others must stay between 0 and 2,147,483,647, so a
    // player with 50 cannot pay 60, whether or not the caller checked first.
    Require(account.starts_with("Game.") || (balance >= 0 && std::in_range<int32_t>(balance)));
}

// Levels start at 1: 999 XP is level 1, 1000 is level 2 and 2500 is level 3.
int LevelOf(int experience) {
    return experience / experiencePerLevel + 1;
}

} // namespace

int MyLevel(Call& call) {
    return LevelOf(BalanceOf(call, Currency::XP));
}

int BalanceOf(Call& call, Currency currency) {
    return call.db
        .Find<int>("SELECT amount FROM balances WHERE account = ? AND currency = ?", call.player,
                   engine::EnumName(currency))
        .value_or(0);
}

void RequireAffordable(Call& call, const Charge& charge) {
    Require(charge.amount >= 0 && BalanceOf(call, charge.currency) >= charge.amount);
}

void Transfer(Call& call, std::string_view from, std::string_view to, Currency currency, int amount) {
    // A negative amount would turn the payment round and take from the receiver.
    Require(amount >= 0);
    const std::string transfer = engine::NewGuid();
    // Both entries share one transfer id and cancel out.
    Book(call, transfer, from, currency, -amount);
    Book(call, transfer, to, currency, amount);
}

void Spend(Call& call, std::string_view to, Currency currency, int amount) {
    Transfer(call, call.player, to, currency, amount);
    if (currency == Currency::Money)
        AddToStat(call, call.player, Stat::PlayerMoneySpent, amount);
    else if (currency == Currency::Gold)
        AddToStat(call, call.player, Stat::PlayerGoldSpent, amount);
}

void Earn(Call& call, std::string_view from, Currency currency, int amount) {
    Transfer(call, from, call.player, currency, amount);
    if (currency == Currency::Money)
        AddToStat(call, call.player, Stat::PlayerMoneyEarned, amount);
    else if (currency == Currency::Gold)
        AddToStat(call, call.player, Stat::PlayerGoldEarned, amount);
    else if (currency == Currency::XP)
        AddToStat(call, call.player, Stat::PlayerXpEarned, amount);
}

wire::Balances GetMyWallet(Call& call) {
    wire::Balances balances;
    for (const auto& [currency, name] : engine::Enumerators<Currency>())
        balances.wallets.amounts[std::string(name)] =
            call.db.Find<int>("SELECT amount FROM balances WHERE account = ? AND currency = ?", call.player, name)
                .value_or(0);
    // Has to follow the loop, which fills in the XP it is worked out from.
    balances.wallets.amounts[wire::Wallet::LEVEL] = LevelOf(balances.wallets.Xp());
    return balances;
}

} // namespace server
