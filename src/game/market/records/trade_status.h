/*
 * Defines the states of a lot, the list used to go through them, and the reasons a lot is over.
 */
#pragma once

#include <array>
#include <cstdint>

namespace game {

enum class TradeStatus : uint8_t { Open = 0, Cancelled = 4, Closed = 5, All = 127 };

// The unnamed parameter only selects the overload by type. A new state has to be added here to be
// listed.
constexpr auto EnumValues(TradeStatus) {
    return std::array{TradeStatus::Open, TradeStatus::Cancelled, TradeStatus::Closed, TradeStatus::All};
}

/// Why a lot is over.
enum class CompletedReason { None, Canceled, NotSold, Sold };

} // namespace game
