/*
 * Keeps the loaded scenes and drives their components through the phases of a frame. A component
 * waits in `unstarted` until StartComponents puts it in the tick lists it needs and calls its
 * Start; RunTick then walks one list per phase. Delayed destruction is queued in `doomed` by game
 * time, and `remains` holds destroyed objects until cleanup, so that code still running in them
 * keeps valid memory. Load and Unload wait for the next frame before they touch the scenes.
 */
#include "engine/scene/scene_tree.h"

#include "engine/async/waits.h"

namespace engine {

SceneTree::SceneTree() {
    ActiveScene();
}

SceneTree::~SceneTree() {
    Clear();
}

void SceneTree::Clear() {
    // A destroy hook may leave something new behind.
    while (!AllRoots(Inactive::Include).empty())
        for (const Ref<Node>& root : AllRoots(Inactive::Include))
            if (root)
                root->DestroyNow();
    doomed.clear();
    remains.clear();
}

Task<Ref<Scene>> SceneTree::Load(std::string name, Node::Builder build, LoadMode mode) {
    co_await NextFrame();
    co_return Get().Build(std::move(name), build, mode);
}

Task<> SceneTree::Unload(Ref<Scene> scene) {
    co_await NextFrame();
    // The scene may have gone while this waited for the frame.
    if (scene)
        Get().Remove(*scene);
}

Ref<Scene> SceneTree::Build(std::string name, const Node::Builder& build, LoadMode mode) {
    // Taken before the new scene joins the list, so that a single load removes only the former
    // ones.
    const std::vector<Ref<Scene>> earlier = Scenes();
    const Ref<Scene> scene = CreateScene(name);
    if (mode == LoadMode::Single) {
        // Active before the old scenes go, so that a destroy hook asking for the active scene gets
        // this one.
        active = scene;
        loadedAt = Time::Now();
        for (const Ref<Scene>& old : earlier)
            if (old)
                Remove(*old);
    }

    try {
        Node::Create(std::move(name), {}, [&](Node& root) {
            root.MoveToScene(*scene);
            if (build)
                build(root);
        });
    } catch (...) {
        // A failed build leaves no half-filled scene behind, but after a single load the earlier
        // scenes are gone already.
        Remove(*scene);
        throw;
    }
    onSceneLoaded.Raise(*scene);
    StartComponents();
    return scene;
}

void SceneTree::Remove(Scene& scene) {
    // The persistent scene is never removed, and the flag stops a destroy hook from removing the
    // same scene a second time.
    if (&scene == persistent.get() || std::exchange(scene.unloading, true))
        return;
    if (active.Find() == &scene)
        active = nullptr;
    // The front is fetched anew each time because DestroyNow changes the list; the loop ends only
    // if each root leaves it.
    while (!scene.roots.empty())
        scene.roots.front()->DestroyNow();
    scene.MarkDestroyed();
    // Must come before the erase, which drops the list's ownership while callers still hold a
    // plain reference.
    KeepUntilEndOfFrame(scene.shared_from_this());
    std::erase(scenes, Share(&scene));
}

Scene& SceneTree::ActiveScene() {
    if (!active) {
        // A scene under removal is still in the list while its nodes are destroyed, so it has to
        // be passed over.
        const auto staying = std::ranges::find(scenes, false, [](const auto& scene) { return scene->unloading; });
        active = staying != scenes.end() ? **staying : CreateScene("Empty");
    }
    return *active;
}

Ref<Scene> SceneTree::FindScene(std::string_view name) const {
    const auto found = std::ranges::find_if(scenes, [&](const auto& scene) { return scene->name == name; });
    return found == scenes.end() ? nullptr : *found;
}

std::vector<Ref<Node>> SceneTree::AllRoots(Inactive inactive) const {
    std::vector<Ref<Node>> roots;
    for (const std::shared_ptr<Scene>& scene : scenes)
        roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    roots.insert(roots.end(), persistent->roots.begin(), persistent->roots.end());
    if (inactive == Inactive::Skip)
        std::erase_if(roots, [](const Ref<Node>& root) { return !root->IsActive(); });
    return roots;
}

Ref<Node> SceneTree::FindNode(std::string Node::* field, std::string_view value) const {
    for (const Ref<Node>& root : AllRoots(Inactive::Skip))
        for (const Ref<Node>& node : root->Subtree(Inactive::Skip))
            if (*node.*field == value)
                return node;
    return {};
}

void SceneTree::BeginTicking(Component& component) {
    // StartComponents calls this again once `started` is set, and only then does the component get
    // its slots.
    if (!component.started) {
        unstarted.emplace_back(component);
        return;
    }
    for (int tick = 0; tick < Component::tickCount; ++tick) {
        if (component.ticksNeeded[tick] && component.tickSlots[tick] < 0) {
            component.tickSlots[tick] = static_cast<int>(tickLists[tick].components.size());
            tickLists[tick].components.push_back(&component);
        }
    }
}

void SceneTree::EndTicking(Component& component) {
    for (const Component::Tick tick : {Component::fixedTick, Component::frameTick, Component::lateTick})
        Unlist(component, tick);
}

void SceneTree::Unlist(Component& component, Component::Tick tick) {
    if (const int slot = std::exchange(component.tickSlots[tick], -1); slot >= 0) {
        // Leaves a gap instead of erasing, since a pass may be walking this list and the other
        // components' slots are positions in it.
        tickLists[tick].components[slot] = nullptr;
        tickLists[tick].hasGaps = true;
    }
}

void SceneTree::StartComponents() {
    while (!unstarted.empty()) {
        // The batch is swapped out first: a component queued by a Start hook lands in the new
        // list, and the outer loop takes it up.
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (component && component->running && !std::exchange(component->started, true)) {
                // Listed before Start runs, so that a Start which ends ticking finds slots to
                // clear.
                BeginTicking(*component);
                Guarded([&] { component->Start(); });
            }
        }
    }
}

void SceneTree::RunTick(Component::Tick tick, void (Component::*hook)()) {
    StartComponents();
    // Walked by index, as a hook may make the vector grow and invalidate its iterators.
    auto& [components, hasGaps] = tickLists[tick];
    // Those enabled during the pass join the end of the list, and wait for the next one.
    for (size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i])
            Guarded([&] { (component->*hook)(); });

    // Closing gaps moves components: in [A, null, C], C goes from slot 2 to slot 1 and has to be
    // told.
    if (std::exchange(hasGaps, false)) {
        std::erase(components, nullptr);
        for (int slot = 0; Component * component : components)
            component->tickSlots[tick] = slot++;
    }
}

void SceneTree::DestroyLater(Object& nodeOrComponent, float delay) {
    doomed.emplace(Time::Now() + (delay > 0 ? delay : 0), nodeOrComponent);
}

void SceneTree::DestroyWhatIsDue() {
    constexpr double roundOff = 2e-6;
    // Looks at the front again each round, because destroying may queue more; what is queued
    // without delay goes in this same pass.
    while (!doomed.empty() && doomed.begin()->first <= Time::Now() + roundOff) {
        const Ref<Object> object = doomed.extract(doomed.begin()).mapped();
        if (const Ref<Node> node = object.As<Node>())
            node->DestroyNow();
        else if (const Ref<Component> component = object.As<Component>())
            component->DestroyNow();
    }
    // Swapped out before clearing, so that a destructor which adds to `remains` writes to a fresh
    // list.
    std::exchange(remains, {}).clear();
}

} // namespace engine
