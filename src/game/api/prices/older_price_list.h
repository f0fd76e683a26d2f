#pragma once

#include "game/api/prices/price_list.h"

namespace game {

struct DiscountValue {
    CurrencyType type{};
    int value = 0;
    int max = 0;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("value", value);
        fields("max", max);
    }
};

struct CurrencyValue {
    CurrencyType type{};
    int value = 0;
    DiscountValue discount;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("value", value);
        fields("discount", discount);
    }
};

/// A price in the form that came before `PriceItemV2`. The server no longer sends it.
struct PriceItem {
    static constexpr int unpriced = 99999;

    PriceItem() = default;
    explicit PriceItem(std::string itemId) : key(std::move(itemId)), prices(std::in_place) {}

    std::string key;
    std::optional<std::vector<CurrencyValue>> prices;
    int discountPercentGold = 0;

    void Add(CurrencyType type, int price) { (prices ? *prices : prices.emplace()).push_back({type, price}); }
    int Gold() const { return In(CurrencyType::GOLD_CURRENCY_ITEM_ID); }
    int Money() const { return In(CurrencyType::MONEY_CURRENCY_ITEM_ID); }

    void Describe(Fields& fields) {
        fields("key", key);
        fields("prices", prices);
        fields("DiscountPercentGold", discountPercentGold);
    }

private:
    int In(CurrencyType type) const {
        if (!prices)
            return unpriced;
        const auto found = std::ranges::find(*prices, type, &CurrencyValue::type);
        return found == prices->end() ? 0 : found->value;
    }
};

using PriceList = BasicPriceList<PriceItem>;

/// The prices of operations in that older form. The live ones come from the server under the same key.
struct InGameOperationPrices {
    static constexpr std::string_view ID = price_lists::gameOperations;

    std::vector<PriceItem> priceItems;

    void Describe(Fields& fields) { fields("priceItems", priceItems); }
};

} // namespace game
