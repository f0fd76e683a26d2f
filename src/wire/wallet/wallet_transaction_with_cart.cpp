#include "wire/wallet/wallet_transaction_with_cart.h"

namespace wire {

void WalletTransactionWithCart::Describe(Fields& fields) {
    fields("transactionID", transactionID);
    fields("sourceWallet", sourceWalletID);
    fields("targetWallet", targetWalletID);
    fields("cart", cart);
    fields("type", type);
    fields("createAt", createAt);
}

} // namespace wire
