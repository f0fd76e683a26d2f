#include "game/events/flow/contest_kind.h"

namespace game {
namespace {

// Kinds of the server's list that the game cannot run yet: they have their names, so a board or a session of one
// still reads, and no place of the city offers them.
using enum GameplayEventType;

const ContestKind ring({.type = RACE_RING, .name = "Race Ring", .offered = false});
const ContestKind timeAttack({.type = RACE_TIME_ATTACK, .name = "Time attack", .offered = false});
const ContestKind speedCamera({.type = RACE_PHOTO_SPEED, .name = "Speed camera", .offered = false});
const ContestKind rally({.type = RACE_RALLY, .name = "Rally", .offered = false});
const ContestKind sprint({.type = RACE_SPRINT, .name = "Race Sprint", .offered = false});

} // namespace
} // namespace game
