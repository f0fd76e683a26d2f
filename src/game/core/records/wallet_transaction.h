/*
 * Offers a chained way to describe a payment or transfer between two accounts. The setters return
 * the same builder, so a chain can run on a temporary, and Build returns the transaction by value,
 * so it outlives that temporary.
 */
#pragma once

#include "game/core/records/wallet.h"
#include "game/core/records/wallet_ref.h"
#include "wire/wallet/wallet_transaction.h"

namespace game {

using wire::WalletTransaction;
using wire::WalletTransactionType;
using wire::WalletTransactionWithPayload;

///     WalletTransactionBuilder().FromMe().To(WalletRef::Game_Club_Create()).Pay({{"Gold", 50}}).AsPayment().Build()
class WalletTransactionBuilder {
public:
    WalletTransactionBuilder& FromMe();
    WalletTransactionBuilder& To(WalletRef account);
    WalletTransactionBuilder& With(Amounts amounts);
    // Another name for With: it does not set the type, so AsPayment is still needed.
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
    // Stands for no type chosen, which Build refuses.
    WalletTransactionType type = WalletTransactionType::Unknown;
};

} // namespace game
