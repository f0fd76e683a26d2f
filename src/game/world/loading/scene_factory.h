#pragma once

#include "game/core/loading/scene_manager.h"

namespace game {

/// Knows which scenes make up the city and in which order they come and go. One lasts the whole run, shared by the
/// states of free ride, which must not run two of its entries at once. A handle is held exactly while its scene is
/// thought to be loaded; a failed unload keeps it, so the next `UnloadAll` tries again.
class SceneFactory final : public Object {
public:
    static constexpr char FREERIDEHOLDER[] = "FreerideHolder";
    static constexpr char SCENE_NAME[] = "City";

    explicit SceneFactory(std::shared_ptr<ISceneManager> sceneLoader) : sceneLoader(std::move(sceneLoader)) {}

    /// The holder, which replaces every other scene, and the city beside it. When it is done the city's objects
    /// have woken.
    Task<> CreateFreeridePlayingsScene();
    /// The holder alone: the city follows with `LoadCity` once the room says where it is.
    Task<> CreateFreerideMultiplayerScene();
    /// Only the city has a scene; any other location loads nothing.
    Task<> LoadCity(std::string location);
    /// The city alone, leaving the holder: a room whose city could not be built goes back to the lobby.
    Task<> UnloadCity();
    /// What this loaded, then the neutral scene between worlds.
    Task<> UnloadAll();

    bool HoldsFreeride() const { return freerideSceneUnloader != nullptr; }
    bool HoldsCity() const { return citySceneUnloader != nullptr; }

private:
    Task<> LoadFreerideScene();
    Task<> UnloadFreerideScene();
    Task<> LoadCityScene();
    Task<> UnLoadCityScene();
    Task<> LoadTransitionScene();

    const std::shared_ptr<ISceneManager> sceneLoader;
    std::shared_ptr<ISceneUnloadAction> freerideSceneUnloader;
    std::shared_ptr<ISceneUnloadAction> citySceneUnloader;
};

} // namespace game
