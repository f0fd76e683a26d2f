#pragma once

namespace game {

enum class GameplayEventType {
    NONE,
    CLASSIC_DANCE,
    SHOW_DANCE,
    REPEAT_DANCE,
    HOPPING,
    OBSOLETE,
    RACE_RING,
    RACE_TIME_ATTACK,
    RACE_PHOTO_SPEED,
    RACE_RALLY,
    RACE_CHECKPOINT,
    RACE_SPRINT,
    FREE_RIDE,
    NAVIGATION_RACE,
    PIZZA_DELIVERY,
};

} // namespace game
