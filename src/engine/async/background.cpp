/*
 * Runs work on a few threads and hands the completions back to the thread that calls `Deliver`.
 * Each job gets a rising ticket: its callback waits in `pending` while the work goes through
 * `queue`, and the ticket returns through `finished`. `pending` is used without the lock, so
 * everything except `Finish`, `Post` and the worker loop belongs on one thread.
 */
#include "engine/async/background.h"

#include <algorithm>

namespace engine {

Background::~Background() {
    Abandon();
}

Background::Ticket Background::Begin(std::function<void()> onFinished) {
    pending.emplace(++lastTicket, std::move(onFinished));
    return lastTicket;
}

void Background::Finish(Ticket ticket) {
    const std::scoped_lock lock(mutex);
    finished.push_back(ticket);
    changed.notify_all();
}

void Background::Run(std::function<void()> work, std::function<void()> onFinished) {
    constexpr size_t mostWorkers = 4;
    const Ticket ticket = Begin(std::move(onFinished));
    // Adds a thread only while there are fewer of them than unfinished tickets, up to four.
    if (workers.size() < std::min(pending.size(), mostWorkers))
        workers.emplace_back(&Background::Work, this);

    const std::scoped_lock lock(mutex);
    queue.emplace_back(ticket, std::move(work));
    changed.notify_all();
}

void Background::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

void Background::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping)
            return;
        auto [ticket, work] = std::move(queue.front());
        queue.pop_front();

        // Work runs unlocked so that other workers can proceed and it can call `Post` itself.
        lock.unlock();
        std::exchange(work, nullptr)(); // gone before the main thread hears, so results are freed there
        Finish(ticket);
        lock.lock();
    }
}

bool Background::WaitUntilFinished(double seconds) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        // `Abandon` leaves old tickets in `finished`, so only those still pending count.
        return std::ranges::count_if(finished, [&](Ticket ticket) { return pending.contains(ticket); }) ==
               std::ssize(pending);
    });
}

void Background::Deliver() {
    std::vector<Ticket> tickets;
    std::vector<std::function<void()>> works;
    {
        const std::scoped_lock lock(mutex);
        // With 5, 2 and 4 finished and `deliverable` at 4, tickets 2 and 4 go out and 5 stays for
        // a later call.
        const auto later = std::ranges::partition(finished, [this](Ticket ticket) { return ticket <= deliverable; });
        tickets.assign(finished.begin(), later.begin());
        finished.erase(finished.begin(), later.begin());
        // Taken out under the lock but run after it, so a callback may post more, which waits for
        // the next call.
        works.swap(posted);
    }
    std::ranges::sort(tickets); // the order of asking, not of the threads' luck
    for (const Ticket ticket : tickets)
        if (const auto entry = pending.extract(ticket))
            Guarded(entry.mapped());
    for (std::function<void()>& work : works)
        Guarded(work);
}

void Background::Abandon() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        changed.notify_all();
    }
    // Must precede the unlocked resets below, because a running worker reads `stopping` and
    // `queue`.
    workers.clear();
    stopping = false;
    queue.clear();
    pending.clear();
    const std::scoped_lock lock(mutex);
    posted.clear();
}

} // namespace engine
