/*
 * Takes a component from waking through running to destroyed, and holds the tasks tied to it.
 * `Wake` sets `awake` once; from then on `Refresh` compares `running` with what the flags and the
 * node ask for and calls the matching hook, so a caller changes its flag first and calls `Refresh`
 * after. Routines end as soon as `Refresh` finds the node inactive, while delayed calls last until
 * they are cancelled or `Finish` runs.
 */
#include "engine/scene/component.h"

#include "engine/async/waits.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

// Finished tasks are dropped only when another is added, so the list may hold some of them until
// then.
Task<> Remember(std::vector<Task<>>& tasks, Task<> task) {
    std::erase_if(tasks, std::mem_fn(&Task<>::IsDone));
    return tasks.emplace_back(std::move(task));
}

void StopAll(std::vector<Task<>>& tasks) {
    // The list is emptied before the first `Stop`, so code that runs because of a stop can add to
    // it without disturbing this loop.
    for (const Task<>& task : std::exchange(tasks, {}))
        task.Stop();
}

/// The list of routines holds this in place of the routine itself, whose error then reaches the log at once.
Task<> Supervise(Task<> routine) {
    const detail::StopOnExit stop{routine};
    try {
        co_await routine;
    } catch (...) {
        ReportError(std::current_exception());
    }
}

Task<> Repeatedly(float firstAfter, float interval, Action action) {
    // The next time counts from the last due time, so small delays do not add up. With an interval
    // of 1, a call due at 10 that runs at 10.25 is followed by one at 11. If it runs at 12.5, the
    // next is due at once, and the calls missed in between are not made up.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + interval, Time::Now())) {
        co_await Delay(due - Time::Now());
        Guarded(action);
    }
}

} // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Destroy(float delay) {
    if (!dying)
        SceneTree::Get().DestroyLater(*this, delay);
}

void Component::DestroyNow() {
    if (dying)
        return;
    dying = true;
    // The hooks below may destroy the node too, so it is held as a `Ref` and tested before its
    // list is touched.
    const Ref<Node> owner = node;
    SceneTree::Get().KeepUntilEndOfFrame(shared_from_this());
    Refresh();
    if (awake)
        Guarded([&] { OnDestroy(); });
    Finish();
    if (owner)
        std::erase_if(owner->components, [&](const auto& component) { return component.get() == this; });
}

Task<> Component::StartRoutine(Task<> routine) {
    if (dying || !GetNode().IsActiveInHierarchy())
        routine.Stop();
    else
        Remember(routines, Supervise(routine));
    return routine;
}

void Component::StopRoutines() {
    StopAll(routines);
}

Task<> Component::CallAfter(float seconds, Action action) {
    const auto call = [action = std::move(action)] { Guarded(action); };
    return dying ? Task<>() : Remember(delayedCalls, engine::CallAfter(seconds, call));
}

Task<> Component::CallRepeatedly(float firstAfter, float interval, Action action) {
    return dying ? Task<>() : Remember(delayedCalls, Repeatedly(firstAfter, interval, std::move(action)));
}

void Component::CancelDelayedCalls() {
    StopAll(delayedCalls);
}

void Component::WatchPlacement() {
    node->watched = true;
}

void Component::FixedUpdate() {
    Unneeded(fixedTick);
}

void Component::Update() {
    Unneeded(frameTick);
}

void Component::LateUpdate() {
    Unneeded(lateTick);
}

// Reached only through the base version of a tick hook, so the first call of a hook that is not
// overridden is also its last.
void Component::Unneeded(Tick tick) {
    ticksNeeded[tick] = false;
    SceneTree::Get().Unlist(*this, tick);
}

void Component::Wake() {
    if (awake || dying || !node->IsActiveInHierarchy())
        return;
    awake = true;
    Guarded([&] { Awake(); });
}

// Hooks may switch things on and off themselves, so this looks at how things stand now, not at what changed.
void Component::Refresh() {
    if (!awake)
        return;
    const bool nodeIsActive = !dying && node->IsActiveInHierarchy();
    if (!nodeIsActive)
        StopRoutines();
    if (running == (enabled && nodeIsActive))
        return;

    // Flipped before the hook runs, so that a hook may call `SetEnabled`: if `OnEnable` switches
    // the component off, the inner `Refresh` sees `running` as true and calls `OnDisable` straight
    // away.
    running = !running;
    if (running) {
        SceneTree::Get().BeginTicking(*this);
        Guarded([&] { OnEnable(); });
    } else {
        SceneTree::Get().EndTicking(*this);
        Guarded([&] { OnDisable(); });
    }
}

void Component::Finish() {
    MarkDestroyed();
    StopRoutines();
    CancelDelayedCalls();
}

} // namespace engine
