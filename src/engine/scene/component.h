#pragma once

#include "engine/async/task.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class CloneMap;
class Node;

/// A piece of behaviour or data on a `Node`, which owns it. Made by `Node::AddComponent`.
///
/// The constructor only sets defaults; the node can be reached from `Awake` on. An error in a hook is logged and
/// the game goes on. A hook that is not overridden costs nothing per frame.
class Component : public Object {
public:
    /// Throws `ObjectDestroyed` once the node is gone.
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enabled);
    /// Whether the hooks run: enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }

    /// Removes this component, and not its node, at the end of the frame after `delay` seconds of game time.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// Ties a task that has just been started to this component: it is stopped when the node is deactivated or
    /// the component destroyed. Other tasks of a component run on.
    Task<> StartRoutine(Task<> routine);
    void StopRoutines();
    /// Calls `action` after that much game time, unless the component has been destroyed or the task stopped.
    Task<> CallAfter(float seconds, Action action);
    /// The same, and then again every `interval` seconds.
    Task<> CallRepeatedly(float firstAfter, float interval, Action action);
    void CancelDelayedCalls();

protected:
    Component() = default;
    /// Copies only whether it is enabled, so that a subclass's own copy constructor serves for `Clone`.
    Component(const Component& other) : Object(other), enabled(other.enabled) {}

    /// Once, when the node is first active, also for a disabled component. Of a subtree that comes to life
    /// together, all wake before the first is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame hook.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Its node and its siblings can still be reached.
    virtual void OnDestroy() {}

    /// For components that have woken: this node or one above it has another parent.
    virtual void OnParentChanged() {}
    /// For components that have woken: a child of this node came, went, moved or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// After `WatchPlacement`: the node's layer changed, or its world pose did since that was last read. It comes in
    /// the middle of the change, so only take note.
    virtual void OnPlacementChanged() {}
    void WatchPlacement();

    /// A component that can be cloned returns `std::make_shared<Self>(*this)`; one that cannot makes `Clone` fail.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }
    /// Called on a clone before it wakes: pass each reference to `map.Redirect`.
    virtual void Relink(const CloneMap& /*map*/) {}

private:
    friend class Node;
    friend class SceneTree;

    enum Tick : uint8_t { fixedTick, frameTick, lateTick, tickCount };

    // These take the component off the list that called them, which is how an override is detected.
    // They are private so that no override calls them by mistake.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    void Wake();
    void Refresh();
    void Finish();
    void Unneeded(Tick tick);

    Ref<Node> node;
    std::vector<Task<>> routines;
    std::vector<Task<>> delayedCalls;
    std::array<int, tickCount> tickSlots{-1, -1, -1}; ///< places in the scene tree's lists
    std::array<bool, tickCount> ticksNeeded{true, true, true};
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

} // namespace engine
