#pragma once

#include <array>
#include <cstdint>

namespace wire {

/// A lot's stored status. One still `Open` past its end time has ended all the same; `All` is only for searching.
enum class TradeStatus : uint8_t { Open = 0, Cancelled = 4, Closed = 5, All = 127 };

constexpr auto EnumValues(TradeStatus) {
    return std::array{TradeStatus::Open, TradeStatus::Cancelled, TradeStatus::Closed, TradeStatus::All};
}

/// The category that a seller puts a car in. The names are what players read.
enum class TradeVehicleType { unknown = 0, Bravik = 1, Drift = 2, Pickup = 3, Stock = 11 };

constexpr auto EnumValues(TradeVehicleType) {
    return std::array{TradeVehicleType::unknown, TradeVehicleType::Bravik, TradeVehicleType::Drift,
                      TradeVehicleType::Pickup, TradeVehicleType::Stock};
}

} // namespace wire
