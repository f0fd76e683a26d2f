#pragma once

#include "wire/prices/shop_cart_general.h"
#include "wire/wallet/wallet_transaction.h"

namespace wire {

/// A payment whose amount is that of a signed cart.
struct WalletTransactionWithCart {
    std::string transactionID;
    std::string sourceWalletID;
    std::string targetWalletID;
    std::optional<ShopCartGeneral> cart;
    WalletTransactionType type = WalletTransactionType::Unknown;
    DateTime createAt;

    void Describe(Fields& fields);
};

} // namespace wire
