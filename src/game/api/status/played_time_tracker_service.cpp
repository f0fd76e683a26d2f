/*
 * Measures focused time in pieces. Gaining the focus sets a start, each query adds the time since
 * that start to the total and moves the start to now, and losing the focus stores the total and
 * clears the start. Starting again reloads the total from the settings, so whatever was not stored
 * by then is dropped.
 */
#include "game/api/status/played_time_tracker_service.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/storage/settings_assistant.h"

namespace game {
namespace {

std::string TimeOfDay(DateTime time) {
    const DateTime::Calendar calendar = time.ToCalendar();
    return fmt::format("{:02}:{:02}:{:02}", calendar.hour, calendar.minute, calendar.second);
}

} // namespace

void PlayedTimeTrackerService::InitService() {
    allSessionsPlayedMinutes = SettingsAssistant::AllSessionsPlayedMinutes.Get();
    Application& application = Application::Get();
    application.onQuitting.Subscribe(Bind(this, &PlayedTimeTrackerService::OnApplicationQuitHandler));
    application.onFocusChanged.Subscribe(Bind(this, &PlayedTimeTrackerService::OnApplicationFocusChanged));
    // With the focus already gained, no change of focus may come to start the count.
    if (application.HasFocus())
        StartTimeTicker();
}

void PlayedTimeTrackerService::OnApplicationFocusChanged(bool hasFocus) {
    if (hasFocus)
        return StartTimeTicker();
    SettingsAssistant::AllSessionsPlayedMinutes.Set(GetGeneralPlayedMinutes());
    // Without a start, later queries return the total unchanged, so time in the background isn't
    // counted.
    startTime.reset();
}

void PlayedTimeTrackerService::OnApplicationQuitHandler() {
    // Quitting counts as losing the focus. If it was already lost, the same total is just stored
    // again.
    OnApplicationFocusChanged(false);
    Application::Get().onQuitting.UnsubscribeAll(*this);
    Application::Get().onFocusChanged.UnsubscribeAll(*this);
}

void PlayedTimeTrackerService::StartTimeTicker() {
    startTime = DateTime::UtcNow();
    allSessionsPlayedMinutes = SettingsAssistant::AllSessionsPlayedMinutes.Get();
}

void PlayedTimeTrackerService::CalculateGeneralPlayedMinutes() {
    endTime = DateTime::UtcNow();
    if (startTime) {
        allSessionsPlayedMinutes += static_cast<float>(ToSeconds(endTime - *startTime) / 60);
        // Moving the start keeps a second query from counting the same time twice: from 12:00:00,
        // a query at 12:01:30 adds 1.5 minutes and one at 12:02:00 adds 0.5.
        startTime = endTime;
    }
}

float PlayedTimeTrackerService::GetGeneralPlayedMinutes() {
    CalculateGeneralPlayedMinutes();
    return allSessionsPlayedMinutes;
}

void PlayedTimeTrackerService::ShowDebug() const {
    LogInfo("<color=cyan>Start Time: {}</color>", TimeOfDay(startTime.value_or(DateTime())));
    LogInfo("<color=cyan>End Time: {}</color>", TimeOfDay(endTime));
    LogInfo("<color=cyan>All Sessions Played Minutes: {0}</color>", allSessionsPlayedMinutes);
}

} // namespace game
