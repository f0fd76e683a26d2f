#pragma once

#include "wire/wallet/wallet.h"

namespace wire {

struct ShopCartGeneralItem {
    std::string id;
    std::string type;
    std::optional<Wallet> price;

    void Describe(Fields& fields);
};

/// A cart of any goods, which the server prices and signs.
struct ShopCartGeneral {
    std::optional<std::string> id;
    std::vector<ShopCartGeneralItem> products;
    std::optional<std::string> sign;
    Wallet totalPrice; ///< every currency, and only the one it pays in is not zero

    void AddProductItem(ShopCartGeneralItem item) { products.push_back(std::move(item)); }
    /// Only the first such line.
    void DeleteProduct(const std::string& prodId, const std::string& type);

    bool IsEmpty() const { return products.empty(); }
    bool IsNotEmpty() const { return !IsEmpty(); }
    bool IsNotSigned() const { return !sign || sign->empty(); }
    int TotalGoldPrice() const { return totalPrice.Gold(); }
    int TotalMoneyPrice() const { return totalPrice.Money(); }

    void Describe(Fields& fields);
};

} // namespace wire
