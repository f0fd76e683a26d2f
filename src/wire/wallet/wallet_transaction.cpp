#include "wire/wallet/wallet_transaction.h"

namespace wire {

void WalletTransaction::Describe(Fields& fields) {
    fields("transactionID", transactionID);
    fields("sourceWallet", sourceWalletID);
    fields("targetWallet", targetWalletID);
    fields("amount", amount);
    fields("type", type);
    fields("createAt", createAt);
}

} // namespace wire
