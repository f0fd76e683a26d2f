#pragma once

#include "wire/prelude.h"

namespace wire {

enum class CurrencyType { MONEY_CURRENCY_ITEM_ID, GOLD_CURRENCY_ITEM_ID };

/// One price, as the price lists set it. Discounts are in percent; `GoldToPay` and `MoneyToPay` apply them as the
/// server charges.
struct PriceItemV2 {
    std::string key;
    int gold = 0;
    int goldDiscount = 0;
    int money = 0;
    int moneyDiscount = 0;

    int GoldToPay() const;
    int MoneyToPay() const;
    void Add(CurrencyType type, int price);

    void Describe(Fields& fields);
};

/// A cost less a discount in percent, rounded up.
int Discounted(int cost, int percent);

} // namespace wire
