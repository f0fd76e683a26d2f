/*
 * Writes settings to a file in a temporary folder and opens them again, as a restart would. It
 * checks that kinds of values and file permissions are kept, that an unreadable file is moved
 * aside, and that a process killed while saving leaves a complete file behind.
 */
#include "engine/base/system/stored_settings.h"
#include "support/log_watch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace engine {
namespace {

class Settings : public testing::Test {
protected:
    const TemporaryFolder folder;
    const Path file = folder.path / "settings.json";
};

TEST_F(Settings, KeepTheirKindsAcrossARestartWhereOnlyTheUserCanReadThem) {
    {
        // There is no call to Save: leaving this scope has to write the file before it is opened
        // again.
        StoredSettings settings(file);
        settings.SetInt("gear", 2);
        settings.SetFloat("volume", 1);
        settings.SetString("name", "Ёжик");
    }
    const StoredSettings settings(file);
    EXPECT_EQ(settings.GetInt("gear"), 2);
    EXPECT_EQ(settings.GetFloat("volume"), 1);
    // A whole number stored as a float must come back as a float, so asking for an int yields the
    // fallback.
    EXPECT_EQ(settings.GetInt("volume", -1), -1);
    EXPECT_EQ(settings.GetString("name"), "Ёжик");
    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Settings, ADamagedFileIsSetAside) {
    WriteTextFile(file, R"({"gear": 2, "name": [)");
    // The gear stands before the break, yet nothing of a damaged file is used.
    EXPECT_FALSE(StoredSettings(file).HasKey("gear"));
    EXPECT_LOGGED("Starting with default settings");
    EXPECT_TRUE(exists(folder.path / "settings.json.damaged"));
}

TEST_F(Settings, SurviveAKillInTheMiddleOfSaving) {
    // The size makes each save take longer, so a kill is more likely to land within one.
    const std::string bulk(200'000, 'x');
    StoredSettings(file).SetString("bulk", bulk);
    for (int round = 0; round < 8; ++round) {
        const pid_t saver = fork();
        if (saver == 0) {
            StoredSettings settings(file);
            // The child never leaves this loop, so it cannot run on into the rest of the test.
            // Only the signal ends it.
            for (int i = 0;; ++i) {
                settings.SetInt("count", i);
                settings.Save();
            }
        }
        // The delay grows from 40 to 89 milliseconds, so the kills strike at different points of a
        // save.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + 7 * round));
        kill(saver, SIGKILL);
        // Once this returns, the child is gone and can no longer touch the file.
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(StoredSettings(file).GetString("bulk"), bulk);
    }
}

} // namespace
} // namespace engine
