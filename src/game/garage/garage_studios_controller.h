#pragma once

#include "engine/scene/node.h"
#include "game/core/storage/setting.h"

namespace game {

/// Stored by number.
enum class SceneEnvironment {
    NONE = -1,
    GARAGE,
    GRAY_TUNING,
    BLUE_TUNING,
    ORANGE_TUNING,
    SHOWROOM,
    BLACK_TUNING,
    GRAY_GRADIENT,
    WHITE_STUDIO,
    FOREST,
};

namespace SettingsAssistant {
inline constexpr Setting<int> SelectedStudio{"SceneEnvironment", 0};
}

/// The surroundings of the car in the garage. One studio stands at a time, until the next one is ready.
class GarageStudiosController final : public Component {
public:
    /// The one that was last asked for.
    SceneEnvironment CurrentStudio() const { return currentLoadedStudio; }
    /// One that the game does not have gives the garage.
    Task<> EnableEnvironmentAsync(SceneEnvironment selectedEnv);
    SceneEnvironment NextTuningStudio();

    // The player's own choice
    Task<> ShowSavedStudio() {
        return EnableEnvironmentAsync(SceneEnvironment{SettingsAssistant::SelectedStudio.Get()});
    }
    void NextStudio() { SettingsAssistant::SelectedStudio.Set(static_cast<int>(NextTuningStudio())); }

private:
    SceneEnvironment currentLoadedStudio = SceneEnvironment::NONE;
    SceneEnvironment standing = SceneEnvironment::NONE;
    Ref<Node> studioGo;
};

} // namespace game
