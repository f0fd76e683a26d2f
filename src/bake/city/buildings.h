#pragma once

#include "bake/city/site.h"

namespace bake {

// Each fills `area` of the site's current lot, with its front to the street.

inline constexpr float shopWidth = 8.6f;

/// Shops with up to two floors of flats over them. On a corner it also has shops on its left.
void AddShops(Site& site, const Rect& area, bool onCorner);
/// A pastel hotel with ledges and a neon fin.
void AddHotel(Site& site, const Rect& area, bool onCorner);
/// Shops on every side, under a tower that steps back as it rises.
void AddTower(Site& site, const Rect& area, int storeys);
/// A bungalow behind its lawn, with a garage and a drive.
void AddHouse(Site& site, const Rect& area);

} // namespace bake
