/*
 * Tests when the feedback survey falls due and what counts as having sent it. The fixture replaces
 * the game's clock with one that reads `minute`, so a test moves time by setting that number. Quit
 * followed by Start plays out a restart: the services are made again while the clock and the
 * stored data carry on. Reports go through the API to a server, whose database is then read
 * directly.
 */
#include "engine/base/json/json.h"
#include "game/api/status/played_time_tracker_service.h"
#include "game/core/storage/settings_assistant.h"
#include "game/world/feedback/feedback_service.h"
#include "server/store/database.h"
#include "support/api_test.h"

namespace game {
namespace {

using testing::HasSubstr;

class Feedback : public testing_support::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        minute = 0; // each test begins its run at the start of the clock
        // Set before Start, so the services read this clock from the outset. The function captures
        // nothing, which is why `start` and `minute` are static.
        DateTime::SetClock([] { return start + std::chrono::minutes(minute); });
        Start();
    }
    void TearDown() override { DateTime::SetClock(nullptr); }

    /// A new run of the game: the services are made again from what is stored.
    void Start() {
        // The time service is built on the tracker, and the survey on the time service, so they
        // have to be made in this order.
        const auto tracker = Services::Register(std::make_shared<PlayedTimeTrackerService>());
        timing = Services::Register(std::make_shared<FeedbackTimeService>(tracker));
        survey = std::make_shared<FeedbackProxy>(Services::Register(std::make_shared<FeedbackService>()), timing);
    }
    void Quit() { application.onQuitting.Raise(); }

    std::vector<std::string> StoredReports() const {
        return server::Database(folder.path / "server" / "server.db").All<std::string>("SELECT report FROM reports");
    }

    // Atomic, so the clock may be read on another thread while the test moves it.
    static inline std::atomic<int> minute = 0;
    static inline const DateTime start = DateTime::UtcNow();
    std::shared_ptr<FeedbackTimeService> timing;
    std::shared_ptr<FeedbackProxy> survey;
};

TEST_F(Feedback, IsDueAfterHalfAnHourAndAgainHalfAnHourAfterItWasLeft) {
    minute = 29;
    EXPECT_FALSE(timing->IsTimeToShowFeedbackReportDialog());
    minute = 35;
    EXPECT_TRUE(timing->IsTimeToShowFeedbackReportDialog());
    // Putting the survey off at minute 35 makes it due again at 35 + 30 = 65, not at the next full
    // half hour.
    survey->AbortFeedback();
    EXPECT_FALSE(timing->IsTimeToShowFeedbackReportDialog());
    Quit();

    Start();
    // The restart did not reset the clock, so 64 is 29 minutes after the survey was put off in the
    // earlier run.
    minute = 64;
    EXPECT_FALSE(timing->IsTimeToShowFeedbackReportDialog());
    minute = 65;
    EXPECT_TRUE(timing->IsTimeToShowFeedbackReportDialog());
}

TEST_F(Feedback, OnlyAReportThatTheServerStoredCountsAsSent) {
    minute = 40;
    FeedbackReportView report = survey->GetEmptyReport();
    report.ratingsList[1].value = 9; // beyond what the server takes
    // A refused report must leave everything as it was: still due, not marked as sent and nothing
    // stored.
    EXPECT_FALSE(Await(survey->SendFeedback(report)));
    EXPECT_TRUE(timing->IsTimeToShowFeedbackReportDialog());
    EXPECT_FALSE(SettingsAssistant::IsSentFeedback.Get());
    EXPECT_TRUE(StoredReports().empty());

    report.ratingsList[1].value = 4;
    report.ideas = "More chrome";
    EXPECT_TRUE(Await(survey->SendFeedback(report)));
    EXPECT_FALSE(timing->IsTimeToShowFeedbackReportDialog());
    Quit();
    Start();
    // Far beyond 40 + 30 = 70, when a survey that was merely put off would be due again.
    minute = 200;
    EXPECT_FALSE(timing->IsTimeToShowFeedbackReportDialog());

    const std::vector<std::string> stored = StoredReports();
    ASSERT_EQ(stored.size(), 1u);
    const Json body = Json::Parse(stored[0]);
    EXPECT_THAT(stored[0], testing::Not(HasSubstr("uid")));
    // The rating set at index 1 comes back under "performance"; the three left untouched are
    // stored as 0.
    EXPECT_EQ(body.At("ratings").Dump(), R"({"features":0,"graphics":0,"performance":4,"tellafriend":0})");
    EXPECT_EQ(body.At("RatingsList").AsArray().size(), 4u);
    EXPECT_THAT(stored[0], HasSubstr(R"("ideas":"More chrome")"));
}

} // namespace
} // namespace game
