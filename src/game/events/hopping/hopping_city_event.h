#pragma once

#include "game/events/city/city_event.h"
#include "game/events/hopping/hopping_game.h"

namespace game {

/// The place of a hopping contest. The bet screen leaves the stake and the opponent here before the contest starts,
/// and a restart plays for the same.
class HoppingCityEvent final : public CityEvent {
public:
    void StartEvent(HoppingPrepareData prepareData, const std::function<void(CityEvent&)>& startEvent) {
        PrepareData = std::move(prepareData);
        startEvent(*this);
    }

    float RoundPlayTime = 10; ///< seconds
    HoppingPrepareData PrepareData;
};

} // namespace game
