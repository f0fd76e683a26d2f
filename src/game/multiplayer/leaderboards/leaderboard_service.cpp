#include "game/multiplayer/leaderboards/leaderboard_service.h"

#include "engine/base/log.h"

namespace game {
namespace {

struct LeaderboardRecordMetadata {
    std::optional<std::string> vehicleID;

    void Describe(Fields& fields) { fields("vehicleID", vehicleID); }
};

} // namespace

Task<> LeaderboardService::SendResult(std::string, int64_t, std::string) {
    // Not a fault of the contest: the game has no connection to the backend yet.
    if (!IsInitialized())
        LogWarning("Service LeaderboardService is not initialized to execute command.");
    co_return;
}

Task<> LeaderboardBaseWrapper::SendRecords(int64_t results) const {
    if (!HasLeaderboard())
        co_return;
    const LeaderboardRecordMetadata meta{vehicleID.empty() ? std::nullopt : std::optional(vehicleID)};
    try {
        co_await Services::Get<LeaderboardService>()->SendResult(leaderboardID, results, ToJsonText(meta));
    } catch (const std::exception& error) {
        LogError("The leaderboard {} did not take the record: {}", leaderboardID, error.what());
    }
}

} // namespace game
