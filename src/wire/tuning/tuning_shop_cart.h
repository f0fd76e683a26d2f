#pragma once

#include "wire/tuning/tuning_detail_states.h"
#include "wire/wallet/wallet.h"

namespace wire {

/// One line of a cart, as it travels.
struct TuningCartProduct {
    TuningDetailStates id = TuningDetailStates::NONE;
    std::string productID;
    std::string productTitle;
    Wallet price{Amounts{}}; ///< empty until the server fills it in

    void Describe(Fields& fields) {
        fields("id", id);
        fields("pid", productID);
        fields("name", productTitle);
        fields("price", price);
    }
};

/// Changes to one car, which the server prices and signs. The purchase must quote the signature.
struct TuningShopCart {
    std::string id;
    std::string vin;
    std::optional<std::vector<TuningCartProduct>> products;
    std::optional<Wallet> totalPrice;
    std::string sign;

    // Both are errors until the server has priced it.
    int TotalGoldPrice() const { return totalPrice.value().Gold(); }
    int TotalMoneyPrice() const { return totalPrice.value().Money(); }
    bool IsEmpty() const { return products && products->empty(); }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("vin", vin);
        fields("products", products);
        fields("price", totalPrice);
        fields("sign", sign);
    }
};

} // namespace wire
