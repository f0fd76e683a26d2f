/*
 * Names the keys of a cart and its lines, and takes a line out of a cart.
 */
#include "wire/prices/shop_cart_general.h"

#include <algorithm>

namespace wire {

void ShopCartGeneralItem::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("price", price);
}

void ShopCartGeneral::DeleteProduct(const std::string& prodId, const std::string& type) {
    // Both id and type must match, and only the first such line goes; a duplicate stays.
    const auto line =
        std::ranges::find_if(products, [&](const auto& item) { return item.id == prodId && item.type == type; });
    // Erasing end() is undefined, so an unknown product leaves the cart unchanged.
    if (line != products.end())
        products.erase(line);
}

void ShopCartGeneral::Describe(Fields& fields) {
    fields("id", id);
    fields("products", products);
    fields("sign", sign);
    fields("price", totalPrice);
}

} // namespace wire
