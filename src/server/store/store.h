#pragma once

#include "server/store/database.h"

#include <condition_variable>
#include <functional>
#include <thread>

namespace server {

/// Runs transactions one after another on a thread of its own, so none of them needs a lock. Those that arrive
/// while the disk is busy are committed together, and share one wait for it. Reads go to a second thread with a
/// read-only connection of its own, which sees what was last committed: so a read never waits while a group of
/// writes reaches the disk, and never sees what has not been acknowledged.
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
    /// From any thread. `work` may only read: a statement that would write fails it.
    void SubmitRead(Transaction transaction);

private:
    /// Transactions waiting for one thread, and that thread.
    struct Queue {
        std::mutex mutex;
        std::condition_variable_any submitted;
        std::vector<Transaction> waiting;

        void Push(Transaction transaction);
        /// Serves groups of what was submitted until the thread is asked to stop.
        void Serve(const std::stop_token& stop, const std::function<void(const std::vector<Transaction>&)>& serve);
    };

    void CommitTogether(const std::vector<Transaction>& group);
    void ReadEach(const std::vector<Transaction>& group);
    std::exception_ptr Attempt(const Transaction& transaction);

    Database database;
    Database reader; ///< opened after `database`, which makes or migrates the file
    Queue writes;
    Queue reads;
    std::jthread writer;
    std::jthread readerThread;
};

} // namespace server
