#include "game/garage/garage_studios_controller.h"

#include "engine/assets/assets.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/model.h"

namespace game {
namespace {

struct SceneEnvironmentData {
    SceneEnvironment environment;
    const char* model;
    Color tone; ///< of the walls, as paint and chrome reflect them
};

constexpr std::array<SceneEnvironmentData, 4> environmentsList{{
    {SceneEnvironment::GARAGE, "Studios/Garage", Color::Rgb(0x96786a)},
    {SceneEnvironment::BLUE_TUNING, "Studios/Blue", Color::Rgb(0x5878b0)},
    {SceneEnvironment::ORANGE_TUNING, "Studios/Orange", Color::Rgb(0xc08450)},
    {SceneEnvironment::GRAY_GRADIENT, "Studios/Gray", Color::Rgb(0x8c8c92)},
}};

size_t IndexOf(SceneEnvironment environment) {
    const auto found = std::ranges::find(environmentsList, environment, &SceneEnvironmentData::environment);
    return found == environmentsList.end() ? 0 : found - environmentsList.begin();
}

} // namespace

Task<> GarageStudiosController::EnableEnvironmentAsync(SceneEnvironment selectedEnv) {
    const SceneEnvironmentData studio = environmentsList[IndexOf(selectedEnv)];
    if (std::exchange(currentLoadedStudio, studio.environment) == studio.environment)
        co_return;
    const auto model = co_await Assets::LoadAsync<Model>(studio.model);
    if (currentLoadedStudio != studio.environment)
        co_return;
    if (!model) {
        currentLoadedStudio = standing;
        throw Error("The studio {} could not be loaded", studio.model);
    }

    if (studioGo)
        studioGo->DestroyNow();
    standing = studio.environment;
    studioGo = model->Instantiate(GetNode());
    Sky& sky = studioGo->AddComponent<Environment>(Atmosphere::Studio()).atmosphere.sky;
    sky.horizon = studio.tone;
    // From as low as this camera stands, full boxes would turn a whole bonnet white.
    for (SoftBox& box : sky.softBoxes)
        box.intensity *= 0.5f;
}

SceneEnvironment GarageStudiosController::NextTuningStudio() {
    const SceneEnvironment next =
        environmentsList[(IndexOf(currentLoadedStudio) + 1) % environmentsList.size()].environment;
    EnableEnvironmentAsync(next);
    return next;
}

} // namespace game
