#pragma once

#include "wire/ids.h"

namespace wire {

/// How a search of published rims is filtered and ordered. Every order is stable: equal keys fall back to the most
/// installed, then to the id.
enum class SearchSorting {
    NONE,         ///< in the order they were first published
    INSTALLS,     ///< the most installed first
    FIND_NAME,    ///< those whose name holds `accName`, by name
    NEW,          ///< the latest published first
    FIND_BY_ID,   ///< those of the player `uid`, the latest first
    FIND_BY_NICK, ///< those whose author's nickname holds `accName`, by nickname
};

/// A page of what players have published, from `indexFrom` on: the request of "rims/find".
struct SearchRimsDto {
    int indexFrom = 0;
    std::string sorting; ///< the name of a `SearchSorting`
    std::optional<std::string> accName;
    std::optional<std::string> clubName;
    UID uid;

    void Describe(Fields& fields);
};

namespace rim_limits {
/// Of a published rim's name, in characters.
constexpr size_t shortestName = 4;
constexpr size_t longestName = 30;
/// Of one custom rim, on a car or published: far more than anybody places by hand.
constexpr size_t parts = 100;
/// Rims in one page of a search.
constexpr int page = 20;
} // namespace rim_limits

} // namespace wire
