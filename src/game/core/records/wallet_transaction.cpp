/*
 * Collects the parts of a wallet transaction, then checks and assembles them. The setters can come
 * in any order and a later call overwrites an earlier one; nothing is checked until Build.
 */
#include "game/core/records/wallet_transaction.h"

namespace game {

WalletTransactionBuilder& WalletTransactionBuilder::FromMe() {
    source = WalletRef::Me();
    return *this;
}

WalletTransactionBuilder& WalletTransactionBuilder::To(WalletRef account) {
    target = std::move(account);
    return *this;
}

WalletTransactionBuilder& WalletTransactionBuilder::With(Amounts amounts) {
    amount = std::move(amounts);
    return *this;
}

WalletTransactionBuilder& WalletTransactionBuilder::As(WalletTransactionType kind) {
    type = kind;
    return *this;
}

void WalletTransactionBuilder::RequireAccounts() const {
    if (target.IsEmpty())
        throw Error("Target Wallet Account from is not provided, call method SendTo(WalletAccount account)");
    if (source.IsEmpty())
        throw Error("Source Wallet Account from is not provided, call method From(WalletAccount account)");
}

WalletTransaction WalletTransactionBuilder::Build() const {
    // Checked first because the amount errors below name the type.
    if (type == WalletTransactionType::Unknown)
        throw Error("WalletTransactionType not provided, call AsPayment() or AsTransfer() or other types");
    RequireAccounts();
    // An amount never given and one given without entries get different messages, but both are
    // refused.
    if (!amount)
        throw Error("Amount of {0} is not is not provided, call method With(Wallet amount)", EnumName(type));
    if (amount->empty())
        throw Error("Amount of {0} is empty and has no value to transfer or pay, call method With(Wallet amount)",
                    EnumName(type));
    // The time is taken here and the amounts are copied, so the same builder can build again, with
    // a later time.
    return {"", source.ToString(), target.ToString(), *amount, type, DateTime::UtcNow()};
}

} // namespace game
