/*
 * Connects the controls of the settings pop-up with the stored settings and the running input
 * manager. OnOpen shows the stored values, and the change handlers write to both places.
 */
#include "game/input/screens/control_settings_dialog.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/screens/input_bindings_dialog.h"
#include "game/input/screens/move_buttons_dialog.h"

namespace game {

void ControlSettingsDialog::OnOpen(std::shared_ptr<InputStateMashine> machine) {
    inputStateMachine = std::move(machine);
    // A stored number without a toggle leaves all of them off. Setting the controls silently keeps
    // the change handlers from running on opening.
    if (const int stored = SettingsAssistant::SteerType.Get(); stored >= 0 && stored < std::ssize(steeringToggles))
        steeringToggles[stored]->SetOnSilently(true);
    sliderSensetivityAccelerometer->SetValueSilently(SettingsAssistant::AccelerometerSensetivity.Get());
}

void ControlSettingsDialog::ChooseSteering(int steeringType) {
    SettingsAssistant::SteerType.Set(steeringType);
    MainInputManager::ins->ChangeControlType();
}

void ControlSettingsDialog::OnChangeSensitivityAccelerometer(float value) {
    // Only the stored value is rounded to two decimals: 1.237 is stored as 1.24, while the manager
    // gets 1.237.
    SettingsAssistant::AccelerometerSensetivity.Set(RoundToInt(value * 100) / 100.0f);
    MainInputManager::ins->accelerometerSensetivity = value;
}

void ControlSettingsDialog::OpenInputSettings() {
    Close();
    UI().Open<InputBindingsDialog>(inputStateMachine);
}

void ControlSettingsDialog::OpenMoveControllsDialog() {
    UI().Open<MoveButtonsDialog>(inputStateMachine);
    Close();
}

} // namespace game
