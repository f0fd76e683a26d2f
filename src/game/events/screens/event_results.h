#pragma once

#include "game/events/flow/game_event_context.h"
#include "game/events/flow/game_event_results.h"

namespace game {

/// Shows how a contest ended; closing the results leaves for free ride.
template <std::derived_from<GameEventContext> Context>
    requires std::derived_from<Context, IGameEventResults>
void OpenEventResults(const std::shared_ptr<Context>& ctx) {
    OpenEventResults(std::static_pointer_cast<IGameEventResults>(ctx), std::static_pointer_cast<GameEventContext>(ctx));
}

void OpenEventResults(std::shared_ptr<IGameEventResults> results, std::shared_ptr<GameEventContext> run);

} // namespace game
