/*
 * Lists the hops of a dance move, with NONE as zero.
 */
#pragma once

namespace game {

enum class DanceMoves { NONE, HOP_FRONT, HOP_BACK, HOP_RIGHT, HOP_LEFT, HOP_FULL };

} // namespace game
