#pragma once

#include "game/events/flow/game_event_context.h"

namespace game {

/// Shows how a contest ended, and leaves for free ride when the results are closed.
void OpenEventResults(std::shared_ptr<GameEventContext> ctx);

} // namespace game
