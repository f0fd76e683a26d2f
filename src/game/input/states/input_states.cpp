/*
 * Switches focus navigation and the action maps for each state.
 */
#include "game/input/states/input_states.h"

#include "engine/ui/events/focus.h"

namespace game {

void InputStateNone::Enter(const BravikInputActions& actions) const {
    Focus::Get().navigationEnabled = false;
    actions.Disable();
}

void InputStateUI::Enter(const BravikInputActions& actions) const {
    Focus::Get().navigationEnabled = true;
    // Everything goes on first and the exceptions off afterwards; the other way round, driving and
    // pausing would stay live.
    actions.Enable();
    actions.Vehicles.Disable();
    actions.Main.Pause.Disable();
}

void InputStateGameplay::Enter(const BravikInputActions& actions) const {
    Focus::Get().navigationEnabled = false;
    actions.Enable();
}

} // namespace game
