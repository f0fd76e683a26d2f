#pragma once

#include "engine/base/ordered_map.h"
#include "wire/prelude.h"

namespace wire {

/// The kinds of event in the city, as the game numbers them. Free ride is one too.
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

/// What a stop hands in, by key: the event's result and what the car counted, each as JSON text.
using EventParameters = engine::OrderedMap<std::string, Json>;

namespace event_keys {
constexpr char data[] = "data";
constexpr char vehicleStats[] = "vehicle.stats";
} // namespace event_keys

/// One run of an event as the server knows it: the answer of "game/event/start", and what "game/event/reward"
/// is asked with. The signature is the session's own secret; only its player is told it.
struct EventSession {
    std::optional<std::string> id;
    GameplayEventType type = GameplayEventType::NONE;
    EventParameters parameters;
    std::optional<std::string> sign;

    void Describe(Fields& fields);
};

/// What "game/event/stop" is given. The server measures the time itself, so the game's `endTime` and `dur`
/// are not read.
struct EventStop {
    std::optional<std::string> id;
    GameplayEventType type = GameplayEventType::NONE;
    EventParameters parameters;

    void Describe(Fields& fields);
};

/// The result of a hopping contest. The stake is settled by the server when the session stops.
struct HoppingResult {
    int opponentName = 0;
    bool playerWin = false;
    int rounds = 0;
    int betMoneyAmount = 0;

    void Describe(Fields& fields);
};

/// The result of a race through gates against the clock.
struct CheckpointRaceResult {
    bool isPlayerWin = false;
    std::string looseReason; ///< empty on a win
    float raceTime = 0;      ///< seconds

    void Describe(Fields& fields);
};

/// The result of a race from marker to marker: the points gathered.
struct NavigationRaceResult {
    int score = 0;

    void Describe(Fields& fields);
};

/// The most that a hopping contest may be played for.
constexpr int hoppingMaxBet = 1500;

} // namespace wire
