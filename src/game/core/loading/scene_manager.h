#pragma once

#include "engine/scene/scene_tree.h"
#include "game/prelude.h"

namespace game {

/// Covers the screen while a scene loads.
class ISceneLoadingListener {
public:
    virtual ~ISceneLoadingListener() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Removes a loaded scene again. It may be dropped: the next single load replaces the scene anyway.
class ISceneUnloadAction {
public:
    virtual ~ISceneUnloadAction() = default;
    virtual Task<> Unload() = 0;
};

class ISceneManager : public Object {
public:
    /// Replaces every loaded scene, behind the loading screen.
    virtual Task<std::shared_ptr<ISceneUnloadAction>> Load(std::string sceneName) = 0;
    /// Without the loading screen.
    virtual Task<std::shared_ptr<ISceneUnloadAction>> Load(std::string sceneName, LoadMode mode) = 0;
};

/// Loads the templates that are registered as "Scenes/" and a name.
class SceneManager : public ISceneManager {
public:
    explicit SceneManager(Ref<ISceneLoadingListener> loadingScreen) : loadingScreen(loadingScreen) {}

    Task<std::shared_ptr<ISceneUnloadAction>> Load(std::string sceneName) override;
    Task<std::shared_ptr<ISceneUnloadAction>> Load(std::string sceneName, LoadMode mode) override;

    std::string currentScene; ///< the last one asked for

private:
    Ref<ISceneLoadingListener> loadingScreen;
};

} // namespace game
