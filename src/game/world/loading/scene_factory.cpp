/*
 * Brings the scenes of free ride in and out through the scene manager, and keeps for the holder
 * and the city the handle that unloads each. The public tasks await the private steps one after
 * another, so the order in which they are written is the order in which scenes change.
 */
#include "game/world/loading/scene_factory.h"

#include "engine/assets/templates.h"
#include "engine/async/waits.h"
#include "game/world/loading/transition_scene.h"

namespace game {
namespace {

// What lasts as long as a ride does stands in the holder; the city's own things stand in the city.
const Template holder(std::string("Scenes/") + SceneFactory::FREERIDEHOLDER, Node::Builder([](Node&) {}));

} // namespace

Task<> SceneFactory::CreateFreeridePlayingsScene() {
    // The holder must come first: it replaces every other scene, and would take away a city loaded
    // before it.
    co_await LoadFreerideScene();
    co_await LoadCityScene();
    co_await NextFrame();
}

Task<> SceneFactory::CreateFreerideMultiplayerScene() {
    co_await LoadFreerideScene();
    co_await NextFrame();
}

Task<> SceneFactory::LoadCity(std::string location) {
    if (location == SCENE_NAME)
        co_await LoadCityScene();
}

Task<> SceneFactory::UnloadCity() {
    co_await UnLoadCityScene();
}

Task<> SceneFactory::UnloadAll() {
    co_await UnLoadCityScene();
    co_await UnloadFreerideScene();
    co_await LoadTransitionScene();
}

Task<> SceneFactory::LoadFreerideScene() {
    freerideSceneUnloader = co_await sceneLoader->Load(FREERIDEHOLDER);
}

Task<> SceneFactory::UnloadFreerideScene() {
    if (freerideSceneUnloader) {
        co_await freerideSceneUnloader->Unload();
        freerideSceneUnloader = nullptr;
    }
}

Task<> SceneFactory::LoadCityScene() {
    citySceneUnloader = co_await sceneLoader->Load(SCENE_NAME, LoadMode::Additive);
}

Task<> SceneFactory::UnLoadCityScene() {
    if (citySceneUnloader) {
        co_await citySceneUnloader->Unload();
        citySceneUnloader = nullptr;
    }
}

Task<> SceneFactory::LoadTransitionScene() {
    // No handle is kept for this scene, since loading the holder later replaces it.
    co_await sceneLoader->Load(TRANSITION_SCENE);
}

} // namespace game
