#pragma once

#include <string>

namespace game {

/// Counters of one player or one car.
template <class Id>
class IStatsProvider {
public:
    virtual ~IStatsProvider() = default;

    virtual std::string Name() const = 0;
    /// A counter that is missing is added as 0.
    virtual int GetOrZero(Id stat) = 0;
};

} // namespace game
