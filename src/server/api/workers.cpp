/*
 * Runs posted jobs on a fixed set of threads that share one locked queue, so jobs start in the
 * order posted but may overlap.
 */
#include "server/api/workers.h"

#include "engine/base/errors.h"

namespace server {

Workers::Workers(int count) {
    for (int i = 0; i < count; ++i)
        threads.emplace_back([this] { Run(); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    posted.notify_all();
    threads.clear();
}

void Workers::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    posted.notify_one();
}

void Workers::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        posted.wait(lock, [&] { return stopping || !jobs.empty(); });
        // While stopping, the jobs still queued are taken first.
        if (jobs.empty())
            return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Let go so that other threads can take jobs, or this job post one, meanwhile.
        lock.unlock();
        engine::Guarded(job);
        lock.lock();
    }
}

} // namespace server
