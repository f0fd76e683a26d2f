/*
 * Gives read access to an account's identity, blocks and balances through one interface, whether
 * the account stands alone or sits inside a wrapper. WalletAccount has no setters: Describe is
 * what exposes its private fields for loading. The wrapper passes each question on to the account
 * it holds. The balance lookup is written once, on top of Wallets, so both kinds share it.
 */
#pragma once

#include "game/core/records/wallet.h"

namespace game {

class IWalletAccount {
public:
    virtual ~IWalletAccount() = default;

    virtual const std::string& ID() const = 0;
    virtual const std::string& OwnerName() const = 0;
    // The two blocks are only reported here; looking up a balance does not consult them.
    virtual bool IsSpendBlocked() const = 0;
    virtual bool IsIncomeBlocked() const = 0;
    virtual const Amounts& Wallets() const = 0;

    // Nothing means that the account has no such currency, which differs from a balance of 0: with
    // only Gold 0 held, "Gold" gives 0 and "Money" gives nothing.
    std::optional<int> TryGetBalance(const std::string& currencyName) const {
        const int* balance = Wallets().Find(currencyName);
        return balance ? std::optional(*balance) : std::nullopt;
    }
};

/// An account as a server or a designer describes it.
class WalletAccount : public IWalletAccount {
public:
    const std::string& ID() const override { return accountID; }
    const std::string& OwnerName() const override { return ownerName; }
    bool IsSpendBlocked() const override { return isSpendBlocked; }
    bool IsIncomeBlocked() const override { return isIncomeBlocked; }
    const Amounts& Wallets() const override { return wallet; }
    /// One of the game's own accounts, not a player's.
    bool IsGameAccount() const { return isGameAccount; }

    void Describe(Fields& fields) {
        fields("wid", accountID);
        fields("owner", ownerName);
        fields("isSpendBlocked", isSpendBlocked);
        fields("isIncomeBlocked", isIncomeBlocked);
        fields("isGameAccount", isGameAccount);
        fields("wallet", wallet);
    }

private:
    std::string accountID;
    std::string ownerName;
    bool isSpendBlocked = false;
    bool isIncomeBlocked = false;
    bool isGameAccount = false;
    Amounts wallet;
};

/// A file of content that holds one account.
struct WalletAccountWrapper : IWalletAccount {
    WalletAccount account;

    const std::string& ID() const override { return account.ID(); }
    const std::string& OwnerName() const override { return account.OwnerName(); }
    bool IsSpendBlocked() const override { return account.IsSpendBlocked(); }
    bool IsIncomeBlocked() const override { return account.IsIncomeBlocked(); }
    // A reference into the held account, so it must not be used after this wrapper is gone.
    const Amounts& Wallets() const override { return account.Wallets(); }

    void Describe(Fields& fields) { fields("account", account); }
};

} // namespace game
