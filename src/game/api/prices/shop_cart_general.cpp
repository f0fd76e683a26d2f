#include "game/api/prices/shop_cart_general.h"

namespace game {

void ShopCartGeneral::DeleteProduct(const std::string& prodId, const std::string& type) {
    const auto line =
        std::ranges::find_if(products, [&](const auto& item) { return item.id == prodId && item.type == type; });
    if (line != products.end())
        products.erase(line);
}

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
    return {"", source.ToString(), target.ToString(), cart, type, DateTime::UtcNow()};
}

} // namespace game
