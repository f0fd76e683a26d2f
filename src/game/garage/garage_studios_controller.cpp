/*
 * Swaps the studio around the car: it loads the room's model, puts it under the controller's node,
 * sets the scene's light to match and removes the other rooms. The studio asked for last is
 * recorded before its model arrives, and that record tells repeated and overtaken requests apart.
 * The index of the current studio is kept separately and is put back when loading fails.
 */
#include "game/garage/garage_studios_controller.h"

#include "engine/assets/assets.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/model.h"
#include "engine/scene/scene_tree.h"

namespace game {

void SceneEnvironmentData::Enable(Environment& scene) const {
    Atmosphere& atmosphere = scene.atmosphere;
    atmosphere.sky = skyMaterial;
    atmosphere.ambient = {ambientLightColor, ambientLightColor, ambientLightColor};
    if (fogDensity > 0) {
        // Density as a rate per metre; the renderer wants where half is hidden.
        atmosphere.fogDistance = std::numbers::ln2_v<float> / fogDensity;
        // Has to follow the assignment of the whole sky above, which would overwrite it.
        atmosphere.sky.horizon = fogColor;
    }
}

void SceneEnvironmentData::Disable() {
    if (studioGo)
        studioGo->Destroy();
    // Forgotten as well as destroyed, so a second call finds nothing to do.
    studioGo = nullptr;
}

Ref<GarageStudiosController> GarageStudiosController::Provide() {
    return SceneTree::Get().FindFirst<GarageStudiosController>();
}

void GarageStudiosController::Awake() {
    scene = GetNode().GetComponent<Environment>();
    if (!scene)
        scene = GetNode().AddComponent<Environment>(Atmosphere::Studio());
}

// The first controller stays in charge; a later one destroys its own node.
void GarageStudiosController::OnEnable() {
    if (ins && &*ins != this)
        return GetNode().Destroy();
    ins = *this;
}

Task<> GarageStudiosController::EnableEnvironmentAsync(SceneEnvironment selectedEnv) {
    if (selectedEnv == currentLoadedStudio)
        co_return;
    // The list has to contain GARAGE, because the fallback index is used without a further check.
    const auto found = std::ranges::find(environmentsList, selectedEnv, &SceneEnvironmentData::environment);
    const auto garage =
        std::ranges::find(environmentsList, SceneEnvironment::GARAGE, &SceneEnvironmentData::environment);
    const int previous = std::exchange(
        currentStudio, static_cast<int>((found != environmentsList.end() ? found : garage) - environmentsList.begin()));
    try {
        co_await LoadAndShowStudio(currentStudio);
    } catch (const Error&) {
        currentStudio = previous;
        throw;
    }

    // Runs after the new room stands, so the old one fills the view while the model loads.
    for (SceneEnvironmentData& studio : environmentsList) {
        if (studio.environment != currentLoadedStudio)
            studio.Disable();
    }
}

// Returns the studio asked for without waiting for it to stand.
SceneEnvironment GarageStudiosController::EnableEnvironment(SceneEnvironment selectedEnv) {
    EnableEnvironmentAsync(selectedEnv);
    return selectedEnv;
}

SceneEnvironment GarageStudiosController::NextTuningStudio() {
    // With four studios, index 3 goes on to (3 + 1) % 4 = 0. The list must not be empty, as its
    // size is the divisor.
    currentStudio = (currentStudio + 1) % static_cast<int>(environmentsList.size());
    return EnableEnvironment(environmentsList[currentStudio].environment);
}

Task<> GarageStudiosController::LoadAndShowStudio(int index) {
    const SceneEnvironment wanted = environmentsList[index].environment;
    const SceneEnvironment previous = std::exchange(currentLoadedStudio, wanted);
    const auto model = co_await Assets::LoadAsync<Model>(environmentsList[index].studioGoAssetRef);
    // A later request has taken over: this one leaves the room and the light to it.
    if (currentLoadedStudio != wanted)
        co_return;
    // Looked up again after the await; a reference held across it would dangle if the list had
    // grown meanwhile.
    SceneEnvironmentData& studio = environmentsList[index];
    if (!model) {
        // Put back, or the next request for this studio would look like a repeat and do nothing.
        currentLoadedStudio = previous;
        throw Error("The studio {} could not be loaded", studio.studioGoAssetRef);
    }
    // Its own room may still stand, as when A is asked for again while B is loading; without this
    // there would be two.
    studio.Disable();
    studio.studioGo = model->Instantiate(GetNode());
    studio.Enable(*scene);
}

} // namespace game
