#pragma once

#include "game/api/services.h"

namespace game {

/// Counts the minutes that the game has had the focus, over all runs.
class PlayedTimeTrackerService : public IService {
public:
    void InitService() override;

    float GetGeneralPlayedMinutes();
    /// Forgets what has not been saved yet, and counts on from now.
    void ResetTime() { StartTimeTicker(); }
    void ShowDebug() const;

private:
    void OnApplicationFocusChanged(bool hasFocus);
    void OnApplicationQuitHandler();
    void StartTimeTicker();
    void CalculateGeneralPlayedMinutes();

    float allSessionsPlayedMinutes = 0;
    std::optional<DateTime> startTime; ///< of what has not been counted yet; none without the focus
    DateTime endTime;
};

} // namespace game
