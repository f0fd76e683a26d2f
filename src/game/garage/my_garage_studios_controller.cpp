/*
 * Keeps the chosen studio both in a member and, as an int, in the settings, from which
 * ShowSavedStudio reads it back.
 */
#include "game/garage/my_garage_studios_controller.h"

namespace game {

void MyGarageStudiosController::SetSelectedStudio(SceneEnvironment studio) {
    selectedStudio = studio;
    SettingsAssistant::SelectedStudio.Set(static_cast<int>(studio));
}

Task<> MyGarageStudiosController::ShowSavedStudio() {
    selectedStudio = GetSelectedStudio();
    return studiosController->EnableEnvironmentAsync(selectedStudio);
}

} // namespace game
