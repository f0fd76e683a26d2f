#pragma once

#include "game/core/records/vehicles/dance_moves.h"
#include "game/ui/theme/icons.h"

#include <array>
#include <string>

namespace game {

/// How a hop of the dances shows on a button or a lane: its name and its sign.
struct DanceMoveLook {
    DanceMoves move;
    std::string name;
    Icon icon;
};

/// The four hops in the order that every dance lays them out.
inline const std::array<DanceMoveLook, 4> danceMoveLooks = {{
    {DanceMoves::HOP_FRONT, "Front", Icon::KeyboardArrowUp},
    {DanceMoves::HOP_BACK, "Back", Icon::KeyboardArrowDown},
    {DanceMoves::HOP_LEFT, "Left", Icon::KeyboardArrowLeft},
    {DanceMoves::HOP_RIGHT, "Right", Icon::KeyboardArrowRight},
}};

} // namespace game
