/*
 * Prepares and sends the player's survey, and works out from played time when to ask for it.
 * FeedbackProxy hands a report to FeedbackService and, once the server has stored it, has
 * FeedbackTimeService record that. InitService must run before the first due check, since it loads
 * the minute from which play is counted.
 */
#include "game/world/feedback/feedback_service.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "game/api/status/played_time_tracker_service.h"
#include "game/core/config/version.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/status/version_text.h"

namespace game {

FeedbackReport& FeedbackReportView::ToReport() {
    for (const Rating& rating : ratingsList)
        ratings[rating.key] = rating.value;
    return *this;
}

FeedbackReportView FeedbackService::GetEmptyReport() {
    FeedbackReportView report;
    report.commitId = VersionText::GetCommitID();
    report.platform = engine::ReadDeviceFacts().platform;
    return report;
}

Task<bool> FeedbackService::SendFeedback(FeedbackReportView report) {
    // The whole view is sent, list included, so the map has to be filled from the list first.
    report.ToReport();
    co_return co_await client->SendAsync<bool>("feedback/report", report);
}

void FeedbackTimeService::InitService() {
    Application::Get().onQuitting.Subscribe(Bind(this, &FeedbackTimeService::SavePlayedMinutes));
    LoadPlayedMinutes();
}

void FeedbackTimeService::LoadPlayedMinutes() {
    feedbackPlayedMinutes = SettingsAssistant::FeedbackPlayedMinutes.Get();
}

void FeedbackTimeService::CalculateDifferenceInMinutes() {
    differenceInMinutes = timeTracker->GetGeneralPlayedMinutes() - feedbackPlayedMinutes;
}

bool FeedbackTimeService::IsTimeToShowFeedbackReportDialog() {
    using namespace SettingsAssistant;
    CalculateDifferenceInMinutes();
    // Counting from minute 40 with 75 played gives 35, so the survey is due unless one was sent or
    // the stored version equals this one.
    return differenceInMinutes >= MINUTES_BEFORE_FEEDBACK && !IsSentFeedback.Get() &&
           FeedbackVersion.Get() != gameVersion;
}

void FeedbackTimeService::OnPlayerSentFeedback() {
    SettingsAssistant::IsSentFeedback.Set(true);
    SettingsAssistant::FeedbackVersion.Set(gameVersion);
}

void FeedbackTimeService::OnPlayerSkipFeedback() {
    // Adds the difference as last calculated: 40 plus 35 moves the start to 75, and the survey is
    // next due at 105.
    feedbackPlayedMinutes += differenceInMinutes;
}

void FeedbackTimeService::SavePlayedMinutes() {
    CalculateDifferenceInMinutes();
    // Only the start of the count is stored; the difference is worked out again from the tracker.
    SettingsAssistant::FeedbackPlayedMinutes.Set(feedbackPlayedMinutes);
    Application::Get().onQuitting.UnsubscribeAll(*this);
}

void FeedbackTimeService::ShowDebug() const {
    LogInfo("<color=lime>Difference In Minutes: {0}</color>", differenceInMinutes);
    LogInfo("<color=lime>Feedback Played Minutes: {0}</color>", feedbackPlayedMinutes);
}

Task<bool> FeedbackProxy::SendFeedback(FeedbackReportView report) {
    const bool stored = co_await feedbackService->SendFeedback(std::move(report));
    if (stored)
        feedbackTimeService->OnPlayerSentFeedback();
    co_return stored;
}

} // namespace game
