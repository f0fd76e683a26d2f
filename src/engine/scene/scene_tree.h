#pragma once

#include "engine/async/main_loop.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"

#include <map>

namespace engine {

/// A set of root nodes that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    std::vector<Ref<Node>> Roots() const { return {roots.begin(), roots.end()}; }

    const std::string name;

private:
    friend class Node;
    friend class SceneTree;

    std::vector<std::shared_ptr<Node>> roots;
    bool unloading = false;
};

enum class LoadMode {
    Single,   ///< every other scene is unloaded first, and the new one becomes active
    Additive, ///< joins the scenes that are there
};

/// Owns the scenes and calls their components' hooks. It starts with one empty, active scene.
class SceneTree : public Singleton<SceneTree> {
public:
    SceneTree();
    ~SceneTree();

    /// Builds a scene in the next frame: `build` fills in its first root, which has the scene's name.
    /// When the task finishes, the scene's components have started.
    static Task<Ref<Scene>> Load(std::string name, Node::Builder build, LoadMode mode = LoadMode::Single);
    /// Destroys the scene's nodes in the next frame.
    static Task<> Unload(Ref<Scene> scene);

    /// An empty scene beside the others, at once.
    Scene& CreateScene(std::string name) { return *scenes.emplace_back(std::make_shared<Scene>(std::move(name))); }

    /// Where new roots go.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { active = scene; }
    /// Where the nodes stand that outlast every load.
    Scene& PersistentScene() const { return *persistent; }
    /// In the order of loading, without the persistent one.
    std::vector<Ref<Scene>> Scenes() const { return {scenes.begin(), scenes.end()}; }
    Ref<Scene> FindScene(std::string_view name) const;
    /// Game time since the last single load.
    double TimeSinceLoad() const { return Time::Now() - loadedAt; }

    /// Destroys every node, also the persistent ones.
    void Clear();

    // Searches over every scene. They are slow: keep what they find.

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const Ref<Node>& root : AllRoots(inactive))
            std::ranges::copy(root->GetComponentsInChildren<T>(inactive), std::back_inserter(found));
        return found;
    }
    template <class T>
    Ref<T> FindFirst(Inactive inactive = Inactive::Skip) const {
        for (const Ref<Node>& root : AllRoots(inactive))
            if (const Ref<T> found = root->GetComponentInChildren<T>(inactive))
                return found;
        return {};
    }
    /// The first active node with that name, or with that tag.
    Ref<Node> FindByName(std::string_view name) const { return FindNode(&Node::name, name); }
    Ref<Node> FindByTag(std::string_view tag) const { return FindNode(&Node::tag, tag); }

    Event<Scene&> onSceneLoaded;

private:
    friend class Component;
    friend class Node;

    /// The components that get one kind of tick, in the order in which they were enabled.
    struct TickList {
        std::vector<Component*> components; ///< null where one has left
        bool hasGaps = false;
    };

    std::vector<Ref<Node>> AllRoots(Inactive inactive) const;
    Ref<Node> FindNode(std::string Node::* field, std::string_view value) const;
    Ref<Scene> Build(std::string name, const Node::Builder& build, LoadMode mode);
    void Remove(Scene& scene);

    void BeginTicking(Component& component);
    void EndTicking(Component& component);
    void Unlist(Component& component, Component::Tick tick);
    void StartComponents();
    void RunTick(Component::Tick tick, void (Component::*hook)());

    void DestroyLater(Object& nodeOrComponent, float delay);
    /// What is destroyed may still be running further up the stack.
    void KeepUntilEndOfFrame(std::shared_ptr<Object> object) { remains.push_back(std::move(object)); }
    void DestroyWhatIsDue();

    std::shared_ptr<Scene> persistent = std::make_shared<Scene>("Persistent");
    std::vector<std::shared_ptr<Scene>> scenes;
    Ref<Scene> active;
    double loadedAt = 0;

    std::array<TickList, Component::tickCount> tickLists;
    std::vector<Ref<Component>> unstarted;
    std::multimap<double, Ref<Object>> doomed; ///< by the game time at which they go
    std::vector<std::shared_ptr<Object>> remains;

    PhaseHook fixedUpdate{Phase::FixedUpdate, [this] { RunTick(Component::fixedTick, &Component::FixedUpdate); }};
    PhaseHook update{Phase::Update, [this] { RunTick(Component::frameTick, &Component::Update); }};
    PhaseHook lateUpdate{Phase::LateUpdate, [this] { RunTick(Component::lateTick, &Component::LateUpdate); }};
    PhaseHook cleanup{Phase::Cleanup, [this] { DestroyWhatIsDue(); }};
};

} // namespace engine
