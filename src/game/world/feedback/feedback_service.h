#pragma once

#include "game/api/services.h"
#include "game/api/status/played_time_tracker_service.h"
#include "game/world/feedback/feedback_report.h"

namespace game {

/// What the survey's screens use; the registry holds a `FeedbackProxy` under it.
class IFeedbackService : public IService {
public:
    virtual FeedbackReportView GetEmptyReport() = 0;
    /// True once the server has stored it.
    virtual Task<bool> SendFeedback(FeedbackReportView report) = 0;
    /// The player has left the survey without sending it.
    virtual void AbortFeedback() = 0;
};

/// Writes the survey's reports and sends them to the server.
class FeedbackService final : public IApiService {
public:
    /// Stamped now, with the four questions unanswered.
    static FeedbackReportView GetEmptyReport();
    Task<bool> SendFeedback(FeedbackReportView report);
};

/// Decides when the survey is due: half an hour of play after the last time it was left, until one is sent.
class FeedbackTimeService final : public IService {
public:
    static constexpr int MINUTES_BEFORE_FEEDBACK = 30;

    explicit FeedbackTimeService(std::shared_ptr<PlayedTimeTrackerService> timeTracker)
        : timeTracker(std::move(timeTracker)) {}

    void InitService() override;
    bool IsTimeToShowFeedbackReportDialog();
    void OnPlayerSentFeedback();
    /// Counts the next half hour from now.
    void OnPlayerSkipFeedback();
    void ShowDebug() const;

private:
    void CalculateDifferenceInMinutes();
    void LoadPlayedMinutes();
    void SavePlayedMinutes();

    std::shared_ptr<PlayedTimeTrackerService> timeTracker;
    float feedbackPlayedMinutes = 0; ///< the played minutes from which the half hour is counted
    float differenceInMinutes = 0;
};

/// Sends through `FeedbackService`, and tells `FeedbackTimeService` what the player did.
class FeedbackProxy final : public IFeedbackService {
public:
    FeedbackProxy(std::shared_ptr<FeedbackService> feedbackService,
                  std::shared_ptr<FeedbackTimeService> feedbackTimeService)
        : feedbackService(std::move(feedbackService)), feedbackTimeService(std::move(feedbackTimeService)) {}

    FeedbackReportView GetEmptyReport() override { return feedbackService->GetEmptyReport(); }
    /// Only a report that the server stored counts as sent; any other is asked for again.
    Task<bool> SendFeedback(FeedbackReportView report) override;
    void AbortFeedback() override { feedbackTimeService->OnPlayerSkipFeedback(); }

private:
    std::shared_ptr<FeedbackService> feedbackService;
    std::shared_ptr<FeedbackTimeService> feedbackTimeService;
};

} // namespace game
