#pragma once

#include "server/api/call.h"
#include "wire/wallet/wallet_transaction.h"

/// The only way that currency moves. An account is a player's id or one of the game's own, which alone may be
/// overdrawn; every transfer is two entries that sum to zero.
namespace server {

/// The names are the keys of a wallet; R is reputation.
enum class Currency { Money, Gold, XP, R };

namespace accounts = wire::accounts;

/// What the caller holds of it now.
int BalanceOf(Call& call, Currency currency);

/// What a purchase will take from the caller, once its checks have passed.
struct Charge {
    Currency currency = Currency::Money;
    int amount = 0;
};

/// Refuses what the caller cannot afford: for a check that comes before anything changes.
void RequireAffordable(Call& call, const Charge& charge);

/// Refuses what a player cannot afford, or could not hold in 32 bits.
void Transfer(Call& call, std::string_view from, std::string_view to, Currency currency, int amount);
/// A transfer from the caller that counts in the statistics.
void Spend(Call& call, std::string_view to, Currency currency, int amount);
/// A transfer to the caller that counts in the statistics.
void Earn(Call& call, std::string_view from, Currency currency, int amount);

wire::Balances GetMyWallet(Call& call);
/// The caller's level, which their experience makes.
int MyLevel(Call& call);

} // namespace server
