/*
 * Makes a wallet transaction that carries the shop cart it pays for.
 */
#pragma once

#include "game/core/records/wallet_transaction.h"
#include "wire/prices/shop_cart_general.h"
#include "wire/wallet/wallet_transaction_with_cart.h"

namespace game {

using wire::ShopCartGeneral;
using wire::ShopCartGeneralItem;
using wire::WalletTransactionWithCart;

// The base is private, so callers cannot change the accounts or the type after construction.
class WalletTransactionWithShopCartBuilder : private WalletTransactionBuilder {
public:
    WalletTransactionWithShopCartBuilder(std::optional<ShopCartGeneral> cart, WalletRef from, WalletRef to);

    /// An error when anything is missing.
    WalletTransactionWithCart Build() const;

private:
    // May hold nothing; Build then throws.
    std::optional<ShopCartGeneral> cart;
};

} // namespace game
