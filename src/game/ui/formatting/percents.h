#pragma once

#include "wire/prices/price_item.h"

#include <cstdint>

namespace game {

namespace Percents {

constexpr float Percent(float percent, float full) {
    return percent * full / 100;
}

constexpr float PercentOf(float current, float full) {
    return current * 100 / full;
}

constexpr float Change(float before, float after) {
    return (after - before) / before * 100;
}

constexpr float PercentRange(float min, float max, float current) {
    return PercentOf(current - min, max - min);
}

constexpr float NumberFromRangeByPercent(float min, float max, float percent) {
    return (max - min) / 100 * percent + min;
}

} // namespace Percents

namespace ShopCalculator {

/// The price after a discount in percent. It rounds up, as the server does.
inline int DiscountCost(int discount, int cost) {
    return wire::Discounted(cost, discount);
}

} // namespace ShopCalculator

} // namespace game
