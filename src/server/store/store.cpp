/*
 * Carries a submitted transaction from its queue to a SQLite connection and then to its `done`
 * callback. One loop drains the write queue in groups and hands them to CommitTogether, which uses
 * Attempt to keep one member's failure from undoing the others; the reading loops take reads
 * singly and pass them to Read. Submitting and serving threads meet in the two queues, each under
 * its own mutex, which is let go while SQL and callbacks run.
 */
#include "server/store/store.h"

namespace server {

// An unknown core count is reported as 0 and still gives 2 readers; 12 cores give 6, and 32 are
// held to 8.
size_t Store::ReadersForThisMachine() {
    // SQLite reads in parallel, each connection on its own; more of them than the cores would only take turns.
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 2, 8);
}

// One reading thread is kept from heavy reads.
Store::Store(const engine::Path& file, size_t readerCount)
    : database(file), reads(std::max<size_t>(readerCount, 2) - 1), writer([this](std::stop_token stop) {
          writes.Serve(stop, [this](const auto& group) { CommitTogether(group); });
      }) {
    // The limit on heavy reads is one below the thread count, hence the + 1: 4 readers run at most
    // 3 heavy reads.
    for (size_t i = 0; i < reads.mostHeavy + 1; ++i) {
        Database& reader = *readers.emplace_back(std::make_unique<Database>(file, Database::Access::ReadOnly));
        readerThreads.emplace_back([this, &reader](std::stop_token stop) { reads.Serve(stop, reader); });
    }
}

void Store::Submit(Transaction transaction) {
    writes.Push(std::move(transaction));
}

void Store::SubmitRead(Transaction transaction, Weight weight) {
    reads.Push(std::move(transaction), weight);
}

void Store::Queue::Push(Transaction transaction) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transaction));
    }
    submitted.notify_one();
}

void Store::Queue::Serve(const std::stop_token& stop,
                         const std::function<void(const std::vector<Transaction>&)>& serve) {
    std::unique_lock lock(mutex);
    // After a stop request the predicate still decides, so the loop ends only once nothing is
    // waiting.
    while (submitted.wait(lock, stop, [&] { return !waiting.empty(); })) {
        // Leaves an empty vector behind, in which pushes made during this commit gather as the
        // next group.
        std::vector<Transaction> group = std::exchange(waiting, {});
        lock.unlock();
        engine::Guarded([&] { serve(group); });
        group.clear();
        lock.lock();
    }
}

void Store::ReadQueue::Push(Transaction transaction, Weight weight) {
    {
        const std::scoped_lock lock(mutex);
        (weight == Weight::Heavy ? heavy : quick).push_back(std::move(transaction));
    }
    submitted.notify_one();
}

void Store::ReadQueue::Serve(const std::stop_token& stop, Database& reader) {
    std::unique_lock lock(mutex);
    const auto ready = [&] { return !quick.empty() || (!heavy.empty() && heavyUnderWay < mostHeavy); };
    while (submitted.wait(lock, stop, ready)) {
        // The wait ended with `ready` true, so if no quick read waits, a heavy one may start.
        const bool isHeavy = quick.empty();
        std::deque<Transaction>& from = isHeavy ? heavy : quick;
        Transaction transaction = std::move(from.front());
        from.pop_front();
        heavyUnderWay += isHeavy;
        lock.unlock();
        engine::Guarded([&] { Read(reader, transaction); });
        transaction = {};
        lock.lock();
        if (isHeavy) {
            --heavyUnderWay;
            submitted.notify_one(); // another thread may take the next heavy one now
        }
    }
}

void Store::Read(Database& reader, const Transaction& transaction) {
    std::exception_ptr error;
    try {
        // One transaction around the work lets all its statements see the same snapshot.
        reader.Run("BEGIN");
        transaction.work(reader);
        reader.Run("COMMIT");
    } catch (...) {
        error = std::current_exception();
        if (reader.InTransaction())
            engine::Guarded([&] { reader.Run("ROLLBACK"); });
    }
    transaction.done(error);
}

void Store::CommitTogether(const std::vector<Transaction>& group) {
    std::vector<std::exception_ptr> errors;
    try {
        database.Run("BEGIN IMMEDIATE");
        for (const Transaction& transaction : group)
            errors.push_back(Attempt(transaction));
        database.Run("COMMIT");
    } catch (...) {
        // Replaces the results gathered so far: members that had succeeded are undone with the
        // rest.
        errors.assign(group.size(), std::current_exception());
        if (database.InTransaction())
            engine::Guarded([&] { database.Run("ROLLBACK"); });
    }

    // Readers wait until here too: they may have seen what an earlier one of the group wrote.
    for (size_t i = 0; i < group.size(); ++i)
        group[i].done(errors[i]);
}

std::exception_ptr Store::Attempt(const Transaction& transaction) {
    std::exception_ptr error;
    database.Run("SAVEPOINT attempt");
    try {
        transaction.work(database);
    } catch (...) {
        if (!database.InTransaction())
            throw; // a full disk takes the whole group with it
        error = std::current_exception();
        // This undoes the work but leaves the savepoint open, so the RELEASE below is needed after
        // a failure too.
        database.Run("ROLLBACK TO attempt");
    }
    database.Run("RELEASE attempt");
    return error;
}

} // namespace server
