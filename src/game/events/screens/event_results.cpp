#include "game/events/screens/event_results.h"

namespace game {

void OpenEventResults(std::shared_ptr<GameEventContext> ctx) {
    ctx->GoToFreeride();
}

} // namespace game
