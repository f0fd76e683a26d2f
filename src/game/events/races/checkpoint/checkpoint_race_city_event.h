#pragma once

#include "game/events/city/city_event.h"
#include "game/events/city/city_event_zones.h"

namespace game {

/// The place where a race through gates starts, and the race it runs.
class CheckpointRaceCityEvent final : public CityEvent {
public:
    CheckpointRacePlan raceData;
    Vec3 finish; ///< the site that the race ends by
};

} // namespace game
