#pragma once

#include "game/api/services.h"

namespace game {

/// The leaderboards that the game's backend keeps. Until a live connection to the backend has been handed to it,
/// it writes nothing.
class LeaderboardService : public IService {
public:
    bool IsInitialized() const { return false; }

    /// One record of the signed-in player, with the car that scored it. Without a connection it says so in the log
    /// and writes nothing.
    virtual Task<> SendResult(std::string leaderboardID, int64_t score, std::string meta);
};

/// A contest's own leaderboard, as its place in the city names it, and the car that competes. A failure to write
/// never keeps the contest from its reward.
class LeaderboardBaseWrapper : public Object {
public:
    LeaderboardBaseWrapper(std::string leaderboardID, std::string vehicleID)
        : leaderboardID(std::move(leaderboardID)), vehicleID(std::move(vehicleID)) {}
    virtual ~LeaderboardBaseWrapper() = default;

    /// Completes once the record has been written, or its failure logged.
    Task<> SendRecords(int64_t results) const;
    bool HasLeaderboard() const { return !leaderboardID.empty(); }

protected:
    const std::string leaderboardID;
    const std::string vehicleID;
};

/// For a race, whose record is its time in whole milliseconds.
class LeaderboardRaceWrapper final : public LeaderboardBaseWrapper {
public:
    using LeaderboardBaseWrapper::LeaderboardBaseWrapper;

    Task<> SendRecords(float raceTime) const {
        return LeaderboardBaseWrapper::SendRecords(static_cast<int64_t>(raceTime * 1000));
    }
};

} // namespace game
