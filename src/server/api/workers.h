#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// A few threads for the work that may take a while but touches no state: reading bodies, checking them.
class Workers {
public:
    explicit Workers(int count);
    /// Finishes the jobs that were posted before it goes.
    ~Workers();

    /// From any thread.
    void Post(std::function<void()> job);
    /// Frees it here, for freeing what a large body was read into takes a while.
    template <class T>
    void Discard(T&& thing) {
        Post([discarded = std::forward<T>(thing)] {});
    }

private:
    void Run();

    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::vector<std::jthread> threads;
};

} // namespace server
