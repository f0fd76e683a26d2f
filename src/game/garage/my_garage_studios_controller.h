#pragma once

#include "game/core/storage/setting.h"
#include "game/garage/garage_studios_controller.h"

namespace game {

namespace SettingsAssistant {
inline constexpr Setting<int> SelectedStudio{"SceneEnvironment", 0};
}

/// The garage's side of the studios: the player's own choice, which lasts across runs, and what it allows.
class MyGarageStudiosController final : public Component {
public:
    GarageStudiosController& StudiosController() const { return *studiosController; }

    /// Goes on to the next studio and keeps it as the player's choice.
    void NextStudio() { SetSelectedStudio(studiosController->NextTuningStudio()); }
    void SetSelectedStudio(SceneEnvironment studio);
    static SceneEnvironment GetSelectedStudio() { return SceneEnvironment{SettingsAssistant::SelectedStudio.Get()}; }

    Task<> ShowSavedStudio();
    /// Leaves the choice as it is.
    Task<> ShowSavedStudioAsync() { return studiosController->EnableEnvironmentAsync(GetSelectedStudio()); }
    /// For tuning, which is not the player's choice.
    Task<> ShowTuningStudio() { return studiosController->EnableEnvironmentAsync(SceneEnvironment::GRAY_GRADIENT); }

    /// The decorated garage only belongs in the garage studio.
    bool CanShowMyCustomizedGarage() const { return studiosController->CurrentStudio() == SceneEnvironment::GARAGE; }
    const SceneEnvironmentData& GetCurrentStudioData() const { return studiosController->CurrentEnvironment(); }

    Ref<GarageStudiosController> studiosController;
    SceneEnvironment selectedStudio = SceneEnvironment::GARAGE;
};

} // namespace game
