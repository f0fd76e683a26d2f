#include "game/core/loading/scene_manager.h"

#include "engine/assets/templates.h"

namespace game {
namespace {

/// Unloads whichever scene has that name by then.
class UnloadSceneAction : public ISceneUnloadAction {
public:
    explicit UnloadSceneAction(std::string sceneName) : sceneName(std::move(sceneName)) {}

    Task<> Unload() override {
        SceneTree& tree = SceneTree::Get();
        if (tree.Scenes().size() == 1)
            tree.CreateScene("empty_scene");
        return SceneTree::Unload(tree.FindScene(sceneName));
    }

private:
    std::string sceneName;
};

/// Unloads the very scene that was loaded.
class UnloadAssetSceneAction : public ISceneUnloadAction {
public:
    explicit UnloadAssetSceneAction(Ref<Scene> sceneHandle) : sceneHandle(sceneHandle) {}

    Task<> Unload() override { return SceneTree::Unload(sceneHandle); }

private:
    Ref<Scene> sceneHandle;
};

} // namespace

Task<std::shared_ptr<ISceneUnloadAction>> SceneManager::Load(std::string sceneName) {
    currentScene = sceneName;
    loadingScreen->Show();
    co_await LoadScene(sceneName);
    loadingScreen->Hide();
    co_return std::make_shared<UnloadSceneAction>(sceneName);
}

Task<std::shared_ptr<ISceneUnloadAction>> SceneManager::Load(std::string sceneName, LoadMode mode) {
    currentScene = sceneName;
    loadingScreen->Hide();
    co_return std::make_shared<UnloadAssetSceneAction>(co_await LoadScene(sceneName, mode));
}

} // namespace game
