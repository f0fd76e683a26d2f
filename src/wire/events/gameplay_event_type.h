#pragma once

namespace wire {

/// The kinds of event in the city, numbered without gaps. A session's type is one of them.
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

} // namespace wire
