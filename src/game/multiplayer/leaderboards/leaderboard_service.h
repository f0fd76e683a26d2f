#pragma once

#include "game/api/profiles/social_service.h"
#include "game/multiplayer/backend/backend_connection_service.h"
#include "wire/backend/leaderboard.h"

namespace game {

/// How the values of a board read on screen.
class LeaderboardTextFormatter {
public:
    virtual ~LeaderboardTextFormatter() = default;
    virtual std::string Format(int64_t value) const = 0;
};

/// Points with group separators: "1,234,567".
class LeaderboardTextScoreFormatter final : public LeaderboardTextFormatter {
public:
    std::string Format(int64_t value) const override;
};

/// Milliseconds as "01:23.456", with the hours in front past the hour: "01:02:03.004".
class LeaderboardTextTimeFormatter final : public LeaderboardTextFormatter {
public:
    std::string Format(int64_t value) const override;
};

/// Which board an event keeps, and how its scores read.
struct LeaderboardConfig {
    enum class Format { Score, Time };

    std::string leaderboardID; ///< empty: the event keeps no board
    Format format = Format::Score;

    const LeaderboardTextFormatter& Formatter() const;
};

/// A record of a board as the screens read it: the server's record with its owner's profile and car.
class ILeaderboardRecord {
public:
    virtual ~ILeaderboardRecord() = default;

    virtual const std::shared_ptr<SocialProfile>& Profile() const = 0; ///< none when the owner has no profile
    virtual const std::optional<VIN>& CarID() const = 0;               ///< the car that scored
    virtual void CarID(std::optional<VIN> car) = 0;
    virtual bool IsMyResult() const = 0;

    virtual DateTime CreateTime() const = 0;
    virtual std::optional<DateTime> ExpiryTime() const = 0;
    virtual const std::string& LeaderboardId() const = 0;
    virtual int MaxNumScore() const = 0;
    virtual const std::string& Metadata() const = 0;
    virtual int NumScore() const = 0;
    virtual const UID& OwnerId() const = 0;
    virtual int64_t Rank() const = 0;
    virtual int64_t Score() const = 0;
    virtual int64_t Subscore() const = 0;
    virtual DateTime UpdateTime() const = 0;
    virtual const std::string& Username() const = 0;
};

/// A server's record that reads through to it; the car comes from the record's metadata.
class LeaderboardRecord final : public ILeaderboardRecord {
public:
    LeaderboardRecord(wire::LeaderboardRecord record, std::shared_ptr<SocialProfile> profile, bool isMyResult);

    const std::shared_ptr<SocialProfile>& Profile() const override { return profile; }
    const std::optional<VIN>& CarID() const override { return carID; }
    void CarID(std::optional<VIN> car) override { carID = std::move(car); }
    bool IsMyResult() const override { return isMyResult; }

    DateTime CreateTime() const override { return record.createTime; }
    std::optional<DateTime> ExpiryTime() const override { return record.expiryTime; }
    const std::string& LeaderboardId() const override { return record.leaderboardId; }
    int MaxNumScore() const override { return record.maxNumScore; }
    const std::string& Metadata() const override { return record.metadata; }
    int NumScore() const override { return record.numScore; }
    const UID& OwnerId() const override { return record.ownerId; }
    int64_t Rank() const override { return record.rank; }
    int64_t Score() const override { return record.score; }
    int64_t Subscore() const override { return record.subscore; }
    DateTime UpdateTime() const override { return record.updateTime; }
    const std::string& Username() const override { return record.username; }

private:
    wire::LeaderboardRecord record;
    std::shared_ptr<SocialProfile> profile;
    std::optional<VIN> carID;
    bool isMyResult;
};

/// A page of a board, and the records of the owners asked for wherever they stand.
struct LeaderboardResults {
    std::vector<LeaderboardRecord> records;
    std::vector<LeaderboardRecord> ownerRecords;
    wire::LeaderboardRecordList leaderboardRef; ///< what the server answered

    const std::vector<LeaderboardRecord>& MyResults() const { return ownerRecords; }
    size_t Count() const { return records.size(); }
    const LeaderboardRecord& operator[](size_t index) const { return records[index]; }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

    static bool IsRecordMine(const UID& playerId, const wire::LeaderboardRecord& record) {
        return record.ownerId == playerId;
    }
};

/// Turns the server's records into rows, with their owners' profiles asked for in one request.
class LeaderboardFactory : public Object {
public:
    explicit LeaderboardFactory(std::shared_ptr<IProfileProvider> profiles) : profiles(std::move(profiles)) {}

    Task<LeaderboardResults> CreateLeaderboard(wire::LeaderboardRecordList recordList) const;

private:
    std::shared_ptr<IProfileProvider> profiles;
};

/// Writes the player's scores to the backend's boards and reads them back with the players' profiles.
class LeaderboardService : public IService, public IBackendServiceClient {
public:
    static constexpr int topRecords = 100;

    LeaderboardService(std::shared_ptr<IBackendConnection> api, std::shared_ptr<IProfileProvider> profiles)
        : api(std::move(api)), factory(std::make_shared<LeaderboardFactory>(std::move(profiles))) {}

    void OnSocketConnected(IBackendConnection&) override;
    void OnSocketDisconnected() override {}

    bool IsInitialized() const { return api && api->IsConnectedAndActive(); }

    /// Never fails: a score that cannot be written is logged and dropped, so that the event's end and its reward
    /// never wait on the backend for more than its time-out.
    virtual Task<> SendResult(std::string leaderboardID, int64_t score, VIN vehicleID);

    /// The first `limit` records of a board. None when the backend is not there or refused; each is logged.
    Task<std::optional<wire::LeaderboardRecordList>> GetResults(std::string leaderboardID, int limit);
    /// The same, and the player's own record wherever it stands.
    Task<std::optional<wire::LeaderboardRecordList>> GetMyLeaderboardResults(std::string leaderboardID, int limit);
    /// `limit` records with the player's own near the middle; the top of the board when the player has none.
    Task<std::optional<wire::LeaderboardRecordList>> GetMyLeaderboardResultsAround(std::string leaderboardID,
                                                                                   int limit);

    /// The top 100 with their profiles.
    Task<std::optional<LeaderboardResults>> TryGetLeaderboard(LeaderboardConfig config);
    /// The top 100 and the player's own record.
    virtual Task<std::optional<LeaderboardResults>> TryGetMyLeaderboardRecords(LeaderboardConfig config);

private:
    Task<std::optional<wire::LeaderboardRecordList>> List(SocketMessageKind kind, wire::LeaderboardQuery query,
                                                          bool mine);
    Task<std::optional<LeaderboardResults>> Made(std::optional<wire::LeaderboardRecordList> list);

    std::shared_ptr<IBackendConnection> api;
    std::shared_ptr<LeaderboardFactory> factory;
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
