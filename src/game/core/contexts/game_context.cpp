/*
 * Builds the root context and lets each registered feature add its part, so that this code need
 * not know the features.
 */
#include "game/core/contexts/game_context.h"

#include "game/core/states/game_states.h"

namespace game {
namespace {

// A local static is made on first use, so parts registered during static initialization find the
// list whatever order the source files are initialized in.
std::vector<void (*)(GameContext&)>& Parts() {
    static std::vector<void (*)(GameContext&)> parts;
    return parts;
}

} // namespace

GameContextPart::GameContextPart(void (*make)(GameContext& context)) {
    Parts().push_back(make);
}

std::shared_ptr<GameContext> GameContext::Create(std::shared_ptr<InputStateMashine> inputStateMachine) {
    const auto context = std::make_shared<GameContext>();
    InitDataContainer(*context);
    context->inputStateMachine = std::move(inputStateMachine);
    // The input state machine is already set, so a part may use it. Parts from different files
    // come in no fixed order and must not rely on each other.
    for (const auto make : Parts())
        make(*context);
    return context;
}

void GameContext::Dispose() {
    contexts.Reset();
    ContextController()->Dispose();
}

Task<> GameContext::EnterGarageState() {
    return ChangeState<GameStateGarage>();
}

Task<> GameContext::EnterAutoDealerState() {
    return ChangeState<GameStateAutodealer>();
}

Task<> GameContext::EnterFreeRideSinglePlayer() {
    return ChangeState<GameStateFreeride>();
}

Task<> GameContext::EnterFreeRideMultiplayer() {
    return ChangeState<GameStateFreerideMultiplayer>();
}

} // namespace game
