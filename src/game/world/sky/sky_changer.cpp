/*
 * Switches the city's sky by unloading one additive scene and loading another, with a signal
 * before and after. The sky's scene is the active one while it is shown, so nodes made meanwhile
 * land in it and are moved to the main scene before it is unloaded. OnInit has to run first, since
 * it records the main scene.
 */
#include "game/world/sky/sky_changer.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "game/core/signals.h"
#include "game/world/cameras/freeride_camera_manager.h"

namespace game {

void SkyChanger::Awake() {
    // A second instance destroys itself and leaves the first in place.
    if (ins && ins.Find() != this)
        GetNode().Destroy();
    else
        ins = this;
}

void SkyChanger::OnDestroy() {
    // A duplicate on its way out must not clear the pointer to the instance that stays.
    if (ins.Find() != this)
        return;
    EnableNightLayer();
    ins = nullptr;
}

Task<bool> SkyChanger::OnInit(SkyType citySkyType) {
    // Taken before the first sky loads, because loading makes the sky's scene the active one.
    mainScene = SceneTree::Get().ActiveScene();
    co_await ChangeSky(citySkyType);
    co_return true;
}

Task<> SkyChanger::ChangeSky(SkyType type) {
    ChangeSkyChangerState(SkyChangerState::SWITCHING);
    switch (type) {
    case SkyType::BLUE_SKY:
        co_await LoadSkySceneAsync("DaySky");
        // The night layer changes only after the new sky has loaded, so the old sky keeps its own
        // setting until then.
        DisableNightLayer();
        break;
    case SkyType::NIGHT:
        co_await LoadSkySceneAsync("NightSky");
        EnableNightLayer();
        break;
    case SkyType::ORANGE_SKY:
        co_await LoadSkySceneAsync("SunriseSky");
        DisableNightLayer();
        break;
    default: throw Error("The Type {0} is not implemented in ChangeSky method", EnumName(type));
    }
    ChangeSkyChangerState(SkyChangerState::ACTIVE);
    skyType = type;
}

Task<> SkyChanger::LoadSkySceneAsync(std::string scenePath) {
    SceneTree& tree = SceneTree::Get();
    if (skyScene) {
        // Cars, bots and effects made since the last switch stand in the sky's scene: they stay with the world.
        if (&tree.ActiveScene() == skyScene.Find() && mainScene)
            TransferToMainScene();
        // While no sky is loaded, new nodes go to the city's scene instead of the one being
        // unloaded.
        if (mainScene)
            tree.SetActiveScene(*mainScene);
        co_await SceneTree::Unload(skyScene);
    }
    // Additive loading leaves the city's scene in place.
    skyScene = co_await LoadScene(scenePath, LoadMode::Additive);
    tree.SetActiveScene(*skyScene);
}

void SkyChanger::TransferToMainScene() const {
    // The list is a copy, so moving roots out of the scene does not disturb the loop over it.
    const std::vector<Ref<Node>> roots = skyScene->Roots();
    const auto holder = std::ranges::find_if(
        roots, [](const Ref<Node>& root) { return static_cast<bool>(root->GetComponent<SkyChangerSceneObjects>()); });
    if (holder == roots.end())
        return; // with no list of its own, nothing can be told apart
    const std::vector<Ref<Node>> own = (*holder)->GetComponent<SkyChangerSceneObjects>()->sceneObjects;
    for (const Ref<Node>& root : roots) {
        // The holder stays with the sky even if its own list does not name it.
        if (root == *holder || std::ranges::find(own, root) != own.end())
            continue;
        LogInfo("Transfer {0} from {1} to {2}", root->name, skyScene->name, mainScene->name);
        root->MoveToScene(*mainScene);
    }
}

void SkyChanger::EnableNightLayer() const {
    if (FreerideCameraManager::ins)
        FreerideCameraManager::ins->EnableNightLayer(true);
}

void SkyChanger::DisableNightLayer() const {
    if (FreerideCameraManager::ins)
        FreerideCameraManager::ins->EnableNightLayer(false);
}

void SkyChanger::ChangeSkyChangerState(SkyChangerState state) {
    Signals::InGame.OnSkyStateChange.Raise(state);
}

} // namespace game
