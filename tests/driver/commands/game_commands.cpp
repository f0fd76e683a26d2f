/*
 * Lets a script wait until the game's state machine is in a given state, reading the active state
 * afresh on each try.
 */
#include "driver/driver.h"
#include "game/core/registry/registries.h"
#include "game/core/states/game_state_machine.h"

namespace driver {
namespace {

/// By its name without "GameState".
void ExpectState(Driver& driver, const Line& line) {
    driver.WaitOut([&]() -> std::optional<std::string> {
        const std::string state = game::ManagerLocator::Get<game::IGameStateMachine>()->ActiveState()->TypeName();
        // The match is exact and minds the case: "Race" fits GameStateRace but not
        // GameStateRaceResults.
        if (state == "GameState" + line[0].text)
            return std::nullopt;
        return "the game is in " + state;
    });
}

const Command commands[] = {
    {"expect-state", &ExpectState},
};

} // namespace
} // namespace driver
