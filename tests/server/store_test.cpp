#include "engine/base/system/files.h"
#include "server/store/store.h"

#include <gtest/gtest.h>

#include <future>

namespace server {
namespace {

// Long enough never to be reached unless a read is stuck behind the write.
constexpr auto patience = std::chrono::seconds(20);

std::optional<int> BalanceOf(Database& db, const std::string& account) {
    return db.Find<int>("SELECT amount FROM balances WHERE account = ? AND currency = 'Gold'", account);
}

/// Submits a read and gives what it found, or the error that ended it.
std::future<std::optional<int>> ReadBalance(Store& store, const std::string& account) {
    auto found = std::make_shared<std::promise<std::optional<int>>>();
    auto value = std::make_shared<std::optional<int>>();
    store.SubmitRead({[value, account](Database& db) { *value = BalanceOf(db, account); },
                      [found, value](std::exception_ptr error) {
                          if (error)
                              found->set_exception(error);
                          else
                              found->set_value(*value);
                      }});
    return found->get_future();
}

TEST(Store, AReadNeitherWaitsForAWriteUnderWayNorSeesIt) {
    const engine::TemporaryFolder folder;
    Store store(folder.path / "server.db");

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> writing;
    std::promise<void> written;
    store.Submit({[&](Database& db) {
                      db.Run("INSERT INTO balances VALUES ('ann', 'Gold', 100)");
                      writing.set_value();
                      released.wait();
                  },
                  [&](std::exception_ptr) { written.set_value(); }});
    writing.get_future().wait();

    std::future<std::optional<int>> during = ReadBalance(store, "ann");
    ASSERT_EQ(during.wait_for(patience), std::future_status::ready);
    EXPECT_EQ(during.get(), std::nullopt);

    release.set_value();
    written.get_future().wait();
    EXPECT_EQ(ReadBalance(store, "ann").get(), 100);
}

TEST(Store, AReadThatWouldWriteFailsAndChangesNothing) {
    const engine::TemporaryFolder folder;
    Store store(folder.path / "server.db");

    std::promise<std::exception_ptr> failed;
    store.SubmitRead({[](Database& db) { db.Run("INSERT INTO balances VALUES ('ann', 'Gold', 100)"); },
                      [&](std::exception_ptr error) { failed.set_value(error); }});
    EXPECT_NE(failed.get_future().get(), nullptr);
    EXPECT_EQ(ReadBalance(store, "ann").get(), std::nullopt);
}

// A heavy read holds up only its own connection: one that is still under way does not keep the next from running.
TEST(Store, ReadsRunSideBySide) {
    const engine::TemporaryFolder folder;
    Store store(folder.path / "server.db");

    std::promise<void> second;
    std::promise<bool> firstSawSecond;
    store.SubmitRead({[&](Database&) {
                          firstSawSecond.set_value(second.get_future().wait_for(patience) == std::future_status::ready);
                      },
                      [](std::exception_ptr) {}});
    store.SubmitRead({[&](Database&) { second.set_value(); }, [](std::exception_ptr) {}});
    EXPECT_TRUE(firstSawSecond.get_future().get());
}

// However many heavy reads wait, a quick one, such as a wallet, finds a connection free.
TEST(Store, AQuickReadWaitsForNoHeavyOne) {
    const engine::TemporaryFolder folder;
    constexpr int readers = 3;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started = 0;
    Store store(folder.path / "server.db", readers); // goes first, with the reads that it still runs
    for (int i = 0; i < readers; ++i)
        store.SubmitRead({[&started, released](Database&) {
                              ++started;
                              released.wait();
                          },
                          [](std::exception_ptr) {}},
                         Store::Weight::Heavy);
    while (started < readers - 1)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // for a last one to start, were it let
    std::promise<void> quick;
    store.SubmitRead({[](Database&) {}, [&](std::exception_ptr) { quick.set_value(); }});
    EXPECT_EQ(quick.get_future().wait_for(patience), std::future_status::ready);
    EXPECT_EQ(started, readers - 1);
    release.set_value();
}

} // namespace
} // namespace server
