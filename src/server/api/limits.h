#pragma once

#include <chrono>
#include <cstddef>

namespace server {

/// What one player may keep on the server. Beyond it a request is refused like any other, with `false` or `null`.
struct Limits {
    int storageObjects = 32;               ///< for each player
    size_t storageObjectBytes = 256 << 10; ///< of an object's value, written as JSON
    int reportsPerDay = 20;                ///< for each player, feedback and benchmarks together
    /// Priced carts that wait for a purchase, the newest of each player; the game pays with the last it priced.
    int signedCarts = 10;
    std::chrono::seconds signedCartLife = std::chrono::hours(1);
};

} // namespace server
