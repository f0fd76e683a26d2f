#pragma once

#include "engine/async/task.h"

#include <deque>

namespace engine {

/// Lets a limited number of tasks in at a time, in the order in which they asked.
class Semaphore {
public:
    explicit Semaphore(int slots = 1) : capacity(slots), vacant(slots) {}

    /// Finishes when the caller holds a slot, which it must then `Release`.
    Task<> Acquire();
    /// The longest waiter resumes inside this call. Releasing more than was acquired is an error.
    void Release();
    int Vacant() const { return vacant; }

private:
    int capacity;
    int vacant;
    std::deque<CompletionSource<>> queue;
};

} // namespace engine
