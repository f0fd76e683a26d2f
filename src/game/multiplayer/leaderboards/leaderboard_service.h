#pragma once

#include "game/multiplayer/backend/backend_connection_service.h"
#include "game/social/profiles/social_service.h"
#include "wire/backend/leaderboard.h"

namespace game {

/// Which board an event keeps, and how its scores read.
struct LeaderboardConfig {
    enum class Format { Score, Time };

    std::string leaderboardID; ///< empty: the event keeps no board
    Format format = Format::Score;

    /// A time is in milliseconds: "01:23.456", with hours in front past the hour. A score has group separators.
    std::string FormatScore(int64_t value) const;
};

/// A record of a board with its owner's profile.
struct LeaderboardRecord {
    wire::LeaderboardRecord record;
    std::shared_ptr<SocialProfile> Profile; ///< none when the server had no profile for the owner
    std::optional<VIN> CarID;               ///< the car that scored
    bool IsMyResult = false;
};

/// The top of a board, and the player's own record wherever it stands.
struct LeaderboardResults {
    std::vector<LeaderboardRecord> records;
    std::vector<LeaderboardRecord> MyResults;
};

/// Writes the player's scores to the backend's boards and reads them back with the players' profiles.
class LeaderboardService : public IService, public IBackendServiceClient {
public:
    static constexpr int topRecords = 100;

    LeaderboardService(std::shared_ptr<BackendConnectionService> api, std::shared_ptr<IProfileProvider> profiles)
        : api(std::move(api)), profiles(std::move(profiles)) {}

    void OnSocketConnected(IBackendConnection&) override;
    void OnSocketDisconnected() override {}

    bool IsInitialized() const { return api && api->IsConnectedAndActive(); }

    /// Never fails: a score that cannot be written is logged and dropped, so that the event's end and its reward
    /// never wait on the backend for more than its time-out.
    virtual Task<> SendResult(std::string leaderboardID, int64_t score, VIN vehicleID);
    /// The top 100 and the player's own record; none when the backend is not there or refused.
    virtual Task<std::optional<LeaderboardResults>> TryGetMyLeaderboardRecords(LeaderboardConfig config);

private:
    Task<LeaderboardResults> CreateLeaderboard(wire::LeaderboardRecordList list);

    std::shared_ptr<BackendConnectionService> api;
    std::shared_ptr<IProfileProvider> profiles;
};

/// What an event hands its board when it ends, with the car that competed. A failure to write never keeps the
/// event from its reward.
class LeaderboardBaseWrapper : public Object {
public:
    LeaderboardBaseWrapper(LeaderboardConfig config, VIN vehicleId)
        : config(std::move(config)), vehicleID(std::move(vehicleId)) {}
    /// A board of scores, as the event's place in the city names it; none when the name is empty.
    LeaderboardBaseWrapper(std::string leaderboardID, std::string vehicleId)
        : LeaderboardBaseWrapper(LeaderboardConfig{std::move(leaderboardID)}, VIN(std::move(vehicleId))) {}
    virtual ~LeaderboardBaseWrapper() = default;

    /// Completes once the record has been written, or its failure logged.
    Task<> SendRecords(int64_t results) const;
    bool HasLeaderboard() const { return !config.leaderboardID.empty(); }

private:
    LeaderboardConfig config;
    VIN vehicleID;
};

/// For a race, whose board keeps times in whole milliseconds.
class LeaderboardRaceWrapper final : public LeaderboardBaseWrapper {
public:
    LeaderboardRaceWrapper(std::string leaderboardID, std::string vehicleId)
        : LeaderboardBaseWrapper(LeaderboardConfig{std::move(leaderboardID), LeaderboardConfig::Format::Time},
                                 VIN(std::move(vehicleId))) {}

    Task<> SendRecords(float raceTime) const {
        return LeaderboardBaseWrapper::SendRecords(static_cast<int64_t>(raceTime * 1000));
    }
};

} // namespace game
