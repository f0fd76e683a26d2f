#pragma once

#include "server/store/database.h"

#include <condition_variable>
#include <functional>
#include <thread>

namespace server {

/// Runs transactions one after another on a thread of its own, so none of them needs a lock. Those that arrive
/// while the disk is busy are committed together, and share one wait for it.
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

private:
    void Run(const std::stop_token& stop);
    void CommitTogether(const std::vector<Transaction>& group);
    std::exception_ptr Attempt(const Transaction& transaction);

    Database database;
    std::mutex mutex;
    std::condition_variable_any submitted;
    std::vector<Transaction> waiting;
    std::jthread thread;
};

} // namespace server
