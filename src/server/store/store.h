#pragma once

#include "server/store/database.h"

#include <condition_variable>
#include <functional>
#include <thread>

namespace server {

/// Runs transactions one after another on a thread of its own, so none of them needs a lock. Those that arrive
/// while the disk is busy are committed together, and share one wait for it. Reads go to a few other threads, each
/// with a read-only connection of its own, which sees what was last committed: so a read never waits while a group
/// of writes reaches the disk, never sees what has not been acknowledged, and a heavy read holds up only the thread
/// that it runs on.
class Store {
public:
    struct Transaction {
        /// Changes nothing if it throws.
        std::function<void(Database&)> work;
        /// Called once the changes are on disk, or with the error that undid them.
        std::function<void(std::exception_ptr)> done;
    };

    /// Finishes what has been submitted before it goes.
    explicit Store(const engine::Path& file);

    /// From any thread.
    void Submit(Transaction transaction);
    /// From any thread. `work` may only read: a statement that would write fails it. Reads run side by side, in the
    /// order in which they came.
    void SubmitRead(Transaction transaction);

private:
    /// Transactions waiting for one thread, and that thread.
    struct Queue {
        std::mutex mutex;
        std::condition_variable_any submitted;
        std::vector<Transaction> waiting;

        void Push(Transaction transaction);
        /// Serves groups of at most `most` of what was submitted, oldest first, until the thread is asked to stop.
        void Serve(const std::stop_token& stop, size_t most,
                   const std::function<void(const std::vector<Transaction>&)>& serve);
    };

    void CommitTogether(const std::vector<Transaction>& group);
    static void Read(Database& reader, const Transaction& transaction);
    std::exception_ptr Attempt(const Transaction& transaction);

    Database database;
    /// Opened after `database`, which makes or migrates the file; one for each reading thread.
    std::vector<std::unique_ptr<Database>> readers;
    Queue writes;
    Queue reads;
    std::jthread writer;
    std::vector<std::jthread> readerThreads;
};

} // namespace server
