#pragma once

#include "game/events/city/city_event.h"
#include "game/events/city/city_event_zones.h"

namespace game {

/// The place where a race from marker to marker starts, and the race it runs.
class NavigationRaceCityEvent final : public CityEvent {
public:
    NavigationRacePlan RaceData;
    std::vector<Vec3> stops; ///< the sites whose roads hold the markers, in order
};

} // namespace game
