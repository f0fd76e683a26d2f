#include "engine/async/semaphore.h"

namespace engine {

Task<> Semaphore::Acquire() {
    if (vacant == 0)
        return queue.emplace_back().GetTask();
    --vacant;
    return {};
}

void Semaphore::Release() {
    while (!queue.empty()) {
        const CompletionSource<> next = std::move(queue.front());
        queue.pop_front();
        if (!next.IsAbandoned()) // a waiter that was stopped would never give the slot back
            return next.Complete();
    }
    if (vacant == capacity)
        throw Error("A semaphore was released more often than it was acquired");
    ++vacant;
}

} // namespace engine
