/*
 * Works out what a price comes to after its discount, and names the keys of a price.
 */
#include "wire/prices/price_item.h"

namespace wire {

int Discounted(int cost, int percent) {
    // The product is taken in 64 bits so that it cannot overflow. Division drops the discount's
    // fraction: 15 percent of 99 is 14, which leaves 85.
    return cost - static_cast<int>(int64_t{cost} * percent / 100);
}

int PriceItemV2::GoldToPay() const {
    return Discounted(gold, goldDiscount);
}

int PriceItemV2::MoneyToPay() const {
    return Discounted(money, moneyDiscount);
}

void PriceItemV2::Add(CurrencyType type, int price) {
    // Replaces the amount of that currency; nothing is summed.
    if (type == CurrencyType::MONEY_CURRENCY_ITEM_ID)
        money = price;
    else if (type == CurrencyType::GOLD_CURRENCY_ITEM_ID)
        gold = price;
}

void PriceItemV2::Describe(Fields& fields) {
    fields("key", key);
    fields("gold", gold);
    fields("goldDiscount", goldDiscount);
    fields("money", money);
    fields("moneyDiscount", moneyDiscount);
}

} // namespace wire
