#pragma once

#include "game/events/city/city_event.h"
#include "game/events/city/city_event_zones.h"

namespace game {

/// The place where a race from marker to marker starts, and the races it can run: the one named, or one picked at
/// random each time.
class NavigationRaceCityEvent final : public CityEvent {
public:
    NavigationRaceDB RaceData;
    bool IsRandomRace = false;
    std::string RaceId; ///< when the race is not picked at random
};

} // namespace game
