#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/async/time.h"
#include "engine/base/callback.h"

#include <functional>
#include <vector>

/// What a task can wait for. To make any of them cancelable, wrap it in `WithCancellation`.
namespace engine {

/// After the frame hooks of the next frame.
Task<> NextFrame();
/// After the next physics step and its contacts.
Task<> NextPhysicsStep();
/// After the late hooks, before drawing.
Task<> EndOfFrame();

/// Game time. It waits at least until the next frame in which game time runs.
Task<> Delay(double seconds);
/// Real time, whatever the time scale.
Task<> DelayUnscaled(double seconds);

/// Asks at once and then every frame. The condition may capture what the awaiting task keeps alive, such as its
/// `this`, provided that the wait is awaited on the spot.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Finishes when all have, and then fails with the first error among them, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Calls `action` after that much game time. Stopping the task calls it off.
Task<> CallAfter(double seconds, Action action);

} // namespace engine
