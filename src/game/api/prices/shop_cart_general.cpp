/*
 * Builds the wallet transaction that pays for a shop cart: the constructor sets the accounts and
 * the type, and Build checks the accounts and the cart.
 */
#include "game/api/prices/shop_cart_general.h"

namespace game {

WalletTransactionWithShopCartBuilder::WalletTransactionWithShopCartBuilder(std::optional<ShopCartGeneral> cart,
                                                                           WalletRef from, WalletRef to)
    : cart(std::move(cart)) {
    source = std::move(from);
    To(std::move(to)).AsPayment();
}

WalletTransactionWithCart WalletTransactionWithShopCartBuilder::Build() const {
    RequireAccounts();
    if (!cart)
        throw Error("Cart cant be null, provided a instance of the cart");
    // The time is that of this call, not of the builder's construction.
    return {"", source.ToString(), target.ToString(), cart, type, DateTime::UtcNow()};
}

} // namespace game
