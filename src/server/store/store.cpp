#include "server/store/store.h"

namespace server {

namespace {

/// SQLite reads in parallel, each connection on its own; more of them than the cores that are free would only take
/// turns.
size_t ReaderCount() {
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 2, 8);
}

} // namespace

Store::Store(const engine::Path& file)
    : database(file), writer([this](std::stop_token stop) {
          writes.Serve(stop, SIZE_MAX, [this](const auto& group) { CommitTogether(group); });
      }) {
    for (size_t i = 0; i < ReaderCount(); ++i) {
        Database& reader = *readers.emplace_back(std::make_unique<Database>(file, Database::Access::ReadOnly));
        readerThreads.emplace_back([this, &reader](std::stop_token stop) {
            reads.Serve(stop, 1, [&](const auto& group) { Read(reader, group.front()); });
        });
    }
}

void Store::Submit(Transaction transaction) {
    writes.Push(std::move(transaction));
}

void Store::SubmitRead(Transaction transaction) {
    reads.Push(std::move(transaction));
}

void Store::Queue::Push(Transaction transaction) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transaction));
    }
    submitted.notify_one();
}

void Store::Queue::Serve(const std::stop_token& stop, size_t most,
                         const std::function<void(const std::vector<Transaction>&)>& serve) {
    std::unique_lock lock(mutex);
    while (submitted.wait(lock, stop, [&] { return !waiting.empty(); })) {
        std::vector<Transaction> group;
        if (waiting.size() <= most) {
            group = std::exchange(waiting, {});
        } else {
            const auto taken = waiting.begin() + static_cast<ptrdiff_t>(most);
            group.assign(std::make_move_iterator(waiting.begin()), std::make_move_iterator(taken));
            waiting.erase(waiting.begin(), taken);
        }
        lock.unlock();
        engine::Guarded([&] { serve(group); });
        group.clear();
        lock.lock();
    }
}

void Store::Read(Database& reader, const Transaction& transaction) {
    std::exception_ptr error;
    try {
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
        database.Run("ROLLBACK TO attempt");
    }
    database.Run("RELEASE attempt");
    return error;
}

} // namespace server
