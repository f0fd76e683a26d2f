#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

enum class CurrencyType { MONEY_CURRENCY_ITEM_ID, GOLD_CURRENCY_ITEM_ID };

/// One price, as the server sets it. Discounts are in percent, and it is up to the caller to apply them.
struct PriceItemV2 {
    std::string key;
    int gold = 0;
    int goldDiscount = 0;
    int money = 0;
    int moneyDiscount = 0;

    void Add(CurrencyType type, int price) {
        if (type == CurrencyType::MONEY_CURRENCY_ITEM_ID)
            money = price;
        else if (type == CurrencyType::GOLD_CURRENCY_ITEM_ID)
            gold = price;
    }

    void Describe(Fields& fields) {
        fields("key", key);
        fields("gold", gold);
        fields("goldDiscount", goldDiscount);
        fields("money", money);
        fields("moneyDiscount", moneyDiscount);
    }
};

template <class Item>
struct BasicPriceList {
    BasicPriceList() = default;
    explicit BasicPriceList(std::string productsTypeID)
        : id(std::move(productsTypeID)), time(DateTime::UtcNow().ToIso(3)) {}

    std::string id;
    std::vector<Item> list;
    std::string time; ///< when it was made

    BasicPriceList& Add(Item item) {
        list.push_back(std::move(item));
        return *this;
    }
    int Count() const { return static_cast<int>(list.size()); }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("list", list);
        fields("time", time);
    }
};

using PriceListV2 = BasicPriceList<PriceItemV2>;

/// The keys of the server's lists.
namespace price_lists {
inline constexpr char autodealer[] = "AutodealerLib";
inline constexpr char tuning[] = "TuningShopProducts";
inline constexpr char accessories[] = "AccessoriesPriceList";
inline constexpr char gameOperations[] = "GameOperations";
} // namespace price_lists

} // namespace game
