#pragma once

#include "game/core/records/wallet_transaction.h"

namespace game {

struct ShopCartGeneralItem {
    std::string id;
    std::string type;
    std::optional<Wallet> price;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("type", type);
        fields("price", price);
    }
};

/// A cart of any goods, which the server prices and signs.
struct ShopCartGeneral {
    std::optional<std::string> id;
    std::vector<ShopCartGeneralItem> products;
    std::optional<std::string> sign;
    Wallet totalPrice;

    void AddProductItem(ShopCartGeneralItem item) { products.push_back(std::move(item)); }
    /// Only the first such line.
    void DeleteProduct(const std::string& prodId, const std::string& type);

    bool IsEmpty() const { return products.empty(); }
    bool IsNotEmpty() const { return !IsEmpty(); }
    bool IsNotSigned() const { return !sign || sign->empty(); }
    int TotalGoldPrice() const { return totalPrice.Gold(); }
    int TotalMoneyPrice() const { return totalPrice.Money(); }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("products", products);
        fields("sign", sign);
        fields("price", totalPrice);
    }
};

/// A payment whose amount is that of a signed cart.
struct WalletTransactionWithCart {
    std::string transactionID;
    std::string sourceWalletID;
    std::string targetWalletID;
    std::optional<ShopCartGeneral> cart;
    WalletTransactionType type = WalletTransactionType::Unknown;
    DateTime createAt;

    void Describe(Fields& fields) {
        fields("transactionID", transactionID);
        fields("sourceWallet", sourceWalletID);
        fields("targetWallet", targetWalletID);
        fields("cart", cart);
        fields("type", type);
        fields("createAt", createAt);
    }
};

class WalletTransactionWithShopCartBuilder : private WalletTransactionBuilder {
public:
    WalletTransactionWithShopCartBuilder(std::optional<ShopCartGeneral> cart, WalletRef from, WalletRef to);

    /// An error when anything is missing.
    WalletTransactionWithCart Build() const;

private:
    std::optional<ShopCartGeneral> cart;
};

} // namespace game
