/*
 * Defines the choices of a filter by year, each an inclusive range, and the default list of them.
 */
#pragma once

#include <vector>

namespace game {

enum class CarYearEnum {
    ALL,
    YEAR_10s,
    YEAR_20s,
    YEAR_30s,
    YEAR_40s,
    YEAR_50s,
    YEAR_60s,
    YEAR_70s,
    YEAR_80s,
    YEAR_90s,
    YEAR_00s
};

/// One choice of the dealer's year filter. Both ends belong to it.
struct FilterYear {
    CarYearEnum years = CarYearEnum::ALL;
    int from = 0;
    int to = 3000;

    bool Contains(int year) const { return from <= year && year <= to; }

    static std::vector<FilterYear> Defaults() {
        using enum CarYearEnum;
        // The empty braces keep the member defaults, ALL with 0 to 3000. The other ranges meet
        // without overlapping, so 1919 falls in the first and 1920 in the second; 2021 is matched
        // by ALL alone.
        return {{},
                {YEAR_10s, 1900, 1919},
                {YEAR_20s, 1920, 1929},
                {YEAR_30s, 1930, 1939},
                {YEAR_40s, 1940, 1949},
                {YEAR_50s, 1950, 1959},
                {YEAR_60s, 1960, 1969},
                {YEAR_70s, 1970, 1979},
                {YEAR_80s, 1980, 1989},
                {YEAR_90s, 1990, 1999},
                {YEAR_00s, 2000, 2020}};
    }
};

} // namespace game
