#pragma once

#include "engine/render/lighting/atmosphere.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class Environment;
}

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

/// One studio: the room that is loaded while it is shown, and the light that goes with it.
struct SceneEnvironmentData {
    Ref<Node> studioGo; ///< while it stands
    std::string studioGoAssetRef;
    Sky skyMaterial;
    SceneEnvironment environment = SceneEnvironment::NONE;
    float fogDensity = 0; ///< per metre; 0 keeps the fog of the studio before
    Color fogColor;
    Color studioColor; ///< on the button that changes studios
    Color ambientLightColor;

    /// Lights the scene for it.
    void Enable(Environment& scene) const;
    /// Takes it away, if it stands.
    void Disable();
};

/// The surroundings of the car in the garage. One studio stands at a time: the one asked for last, once it is ready.
class GarageStudiosController final : public Component {
public:
    static inline Ref<GarageStudiosController> ins;

    /// The first in the loaded scenes.
    static Ref<GarageStudiosController> Provide();

    const SceneEnvironmentData& CurrentEnvironment() const { return environmentsList[currentStudio]; }
    SceneEnvironment CurrentStudio() const { return CurrentEnvironment().environment; }

    /// Does nothing for the studio asked for last. One that the game does not have gives the garage. When the studio
    /// cannot be loaded the task fails, and the next request for it tries again.
    Task<> EnableEnvironmentAsync(SceneEnvironment selectedEnv);
    SceneEnvironment EnableEnvironment(SceneEnvironment selectedEnv);
    /// Goes on to the next studio of the list, round to the first.
    SceneEnvironment NextTuningStudio();
    Task<> SelectGarageStudio() { return EnableEnvironmentAsync(SceneEnvironment::GARAGE); }
    void UnloadAndHideStudio(SceneEnvironmentData& studio) { studio.Disable(); }

    std::vector<SceneEnvironmentData> environmentsList;
    int currentStudio = 0;

private:
    void Awake() override;
    void OnEnable() override;
    Task<> LoadAndShowStudio(int index);

    SceneEnvironment currentLoadedStudio = SceneEnvironment::NONE;
    Ref<Environment> scene;
};

} // namespace game
