#pragma once

#include "game/ui/formatting/formatters.h"

namespace game {

/// How long the city's timed events run, in seconds. The city holds one.
struct GameEventsController {
    float maxPlayTime = 0;
    float minPlayTime = 45;
    float curPlayTime = 0; ///< as the player chose it before a dance
    float timeToEndGame = 0;

    std::string TimeToEndGame() const { return Formatters::FormatTimeMinutesSeconds(timeToEndGame); }
};

} // namespace game
