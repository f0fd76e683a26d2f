#pragma once

#include "game/core/records/wallet.h"
#include "game/core/records/wallet_ref.h"

namespace game {

enum class WalletTransactionType { Unknown, Deposit, Withdrawal, Transfer, Payment };

template <class T>
struct WalletTransactionWithPayload;

/// A move of money that the game asks for and the server settles.
struct WalletTransaction {
    std::string transactionID; ///< empty until the server assigns one
    std::string sourceWalletID;
    std::string targetWalletID;
    Amounts amount;
    WalletTransactionType type = WalletTransactionType::Unknown;
    DateTime createAt;

    /// Together with what it pays for.
    template <class T>
    WalletTransactionWithPayload<T> WithPayload(T payload) const {
        return {*this, std::move(payload)};
    }

    void Describe(Fields& fields);
};

template <class T>
struct WalletTransactionWithPayload {
    WalletTransaction transaction;
    T data;

    void Describe(Fields& fields) {
        fields("transaction", transaction);
        fields("data", data);
    }
};

///     WalletTransactionBuilder().FromMe().To(WalletRef::Game_Club_Create()).Pay({{"Gold", 50}}).AsPayment().Build()
class WalletTransactionBuilder {
public:
    WalletTransactionBuilder& FromMe();
    WalletTransactionBuilder& To(WalletRef account);
    WalletTransactionBuilder& With(Amounts amounts);
    WalletTransactionBuilder& Pay(Amounts amounts) { return With(std::move(amounts)); }
    WalletTransactionBuilder& AsPayment() { return As(WalletTransactionType::Payment); }
    WalletTransactionBuilder& AsTransfer() { return As(WalletTransactionType::Transfer); }

    /// An error when anything is missing.
    WalletTransaction Build() const;

protected:
    void RequireAccounts() const;
    WalletTransactionBuilder& As(WalletTransactionType kind);

    std::optional<Amounts> amount;
    WalletRef source;
    WalletRef target;
    WalletTransactionType type = WalletTransactionType::Unknown;
};

} // namespace game
