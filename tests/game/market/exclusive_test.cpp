/*
 * Checks the rotation of exclusive offers: which one is current, how the time left is written and
 * what happens when it runs out. The current number and the end time live in the stored settings,
 * and the manager reads them on a frame or in GetDiff. Time stands still unless a test moves it,
 * so the differences come out exact.
 */
#include "engine/base/system/files.h"
#include "game/core/storage/saves_manager.h"
#include "game/core/storage/settings_assistant.h"
#include "game/market/exclusive/exclusive_manager.h"
#include "support/scene_test.h"

namespace game {
namespace {

namespace settings = SettingsAssistant;

/// Three offers, on a clock that the test sets.
class Exclusive : public testing_support::SceneTest {
protected:
    void SetUp() override {
        // The clock function captures nothing and reads the static now, which is why that member
        // is static.
        DateTime::SetClock([] { return now; });
        now = DateTime::FromCalendar({.year = 2026, .month = 12, .day = 24, .hour = 9});
        manager = Node::Create("Exclusive").AddComponent<ExclusiveManager>();
        for (const char* car : {"Bellwether", "Burro", "Marlin"})
            manager->exclusivesList.push_back({.isEnabledExclusive = true, .carID = car});
    }
    void TearDown() override {
        // The clock is shared by the whole program, so it is handed back before the next test.
        DateTime::SetClock(nullptr);
        SceneTest::TearDown();
    }

    static inline DateTime now;
    const TemporaryFolder folder;
    // Needs the folder's path, so it is declared after the folder and destroyed before it.
    StoredSettings stored{folder.path / "settings.json"};
    Ref<ExclusiveManager> manager;
};

TEST_F(Exclusive, APassedDayWrapsToTheFirstOfferAndEndsADayLater) {
    // Numbers count from zero, so 2 is the last of the three offers.
    settings::CurrentExclusiveNumber.Set(2);
    settings::ExclusiveEndTime.Set(DateTime::LocalNow() - std::chrono::minutes(1));
    RunFrames();
    EXPECT_EQ(manager->data.carID, "Marlin");

    // GetDiff does more than format: finding the end passed, it moves on to the next offer,
    // wrapping from 2 to 0, and sets a new end one day ahead. The checks below depend on this call
    // coming first.
    EXPECT_EQ(manager->GetDiff(), "1 day(s) 00:00:00");
    EXPECT_EQ(settings::CurrentExclusiveNumber.Get(), 0);
    EXPECT_EQ(manager->data.carID, "Bellwether");
    EXPECT_TRUE(manager->NeedUpdateUI);
    EXPECT_EQ(settings::ExclusiveEndTime.Get(), DateTime::LocalNow() + std::chrono::days(1));
}

TEST_F(Exclusive, ShowsWholeDaysOnlyWhenADayIsLeft) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {std::chrono::hours(26), "1 day(s) 02:00:00"},
        {std::chrono::minutes(90), "01:30:00"},
        {std::chrono::seconds(59), "00:00:59"},
    };
    for (const auto& [left, shown] : cases) {
        settings::ExclusiveEndTime.Set(DateTime::LocalNow() + left);
        EXPECT_EQ(manager->GetDiff(), shown);
    }
    // None of the three ends had passed, so GetDiff must have left the number alone.
    EXPECT_EQ(settings::CurrentExclusiveNumber.Get(), 0) << "no day ran out";
}

TEST_F(Exclusive, AStoredNumberBeyondAShorterListWrapsAndASecondManagerGoes) {
    // With three offers 7 wraps to 1, the second in the list.
    settings::CurrentExclusiveNumber.Set(7);
    RunFrames();
    EXPECT_EQ(manager->data.carID, "Burro");
    const Ref<ExclusiveManager> second = Node::Create("Another").AddComponent<ExclusiveManager>();
    // The second manager is given a frame before its reference is checked; the first must remain
    // the shared one.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(ExclusiveManager::ins, manager);
}

} // namespace
} // namespace game
