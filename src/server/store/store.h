#pragma once

#include "server/store/database.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

namespace server {

/// Runs transactions one after another on a thread of its own, so none of them needs a lock. Those that arrive
/// while the disk is busy are committed together, and share one wait for it. Reads go to a few other threads, each
/// with a read-only connection of its own, which sees what was last committed: so a read never waits while a group
/// of writes reaches the disk, never sees what has not been acknowledged, and a heavy read holds up only the thread
/// that it runs on. Heavy reads never take the last of those threads, so a quick read waits for no heavy one.
class Store {
public:
    enum class Weight { Quick, Heavy };

    struct Transaction {
        /// Changes nothing if it throws.
        std::function<void(Database&)> work;
        /// Called once the changes are on disk, or with the error that undid them.
        std::function<void(std::exception_ptr)> done;
    };

    /// As many threads to read on as this machine's cores can keep busy beside the rest of the server.
    static size_t ReadersForThisMachine();

    /// Finishes what has been submitted before it goes. It reads on `readers` threads, at least two.
    explicit Store(const engine::Path& file, size_t readers = ReadersForThisMachine());

    /// From any thread.
    void Submit(Transaction transaction);
    /// From any thread. `work` may only read: a statement that would write fails it. Reads run side by side, quick
    /// ones before heavy ones, and each kind in the order in which it came.
    void SubmitRead(Transaction transaction, Weight weight = Weight::Quick);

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

    /// Reads waiting for the reading threads, which take them one at a time.
    struct ReadQueue {
        explicit ReadQueue(size_t mostHeavy) : mostHeavy(mostHeavy) {}

        void Push(Transaction transaction, Weight weight);
        /// Runs reads on `reader` until the thread is asked to stop.
        void Serve(const std::stop_token& stop, Database& reader);

        const size_t mostHeavy; ///< under way at once
        std::mutex mutex;
        std::condition_variable_any submitted;
        std::deque<Transaction> quick;
        std::deque<Transaction> heavy;
        size_t heavyUnderWay = 0;
    };

    void CommitTogether(const std::vector<Transaction>& group);
    static void Read(Database& reader, const Transaction& transaction);
    std::exception_ptr Attempt(const Transaction& transaction);

    Database database;
    /// Opened after `database`, which makes or migrates the file; one for each reading thread.
    std::vector<std::unique_ptr<Database>> readers;
    Queue writes;
    ReadQueue reads;
    std::jthread writer;
    std::vector<std::jthread> readerThreads;
};

} // namespace server
