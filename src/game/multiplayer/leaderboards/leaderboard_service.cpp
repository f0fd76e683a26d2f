#include "game/multiplayer/leaderboards/leaderboard_service.h"

#include "engine/base/log.h"
#include "game/core/profiles/profiles.h"

namespace game {
namespace {

constexpr char notInitialized[] = "Service LeaderboardService is not initialized to execute command.";

std::string GroupThousands(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::string LeaderboardConfig::FormatScore(int64_t value) const {
    if (format == Format::Score)
        return GroupThousands(value);
    const int64_t ms = std::max<int64_t>(value, 0);
    const int64_t hours = ms / 3'600'000, minutes = ms / 60'000 % 60, seconds = ms / 1000 % 60, rest = ms % 1000;
    return hours > 0 ? fmt::format("{:02}:{:02}:{:02}.{:03}", hours, minutes, seconds, rest)
                     : fmt::format("{:02}:{:02}.{:03}", minutes, seconds, rest);
}

void LeaderboardService::OnSocketConnected(IBackendConnection&) {
    if (IsInitialized())
        LogInfo("Service LeaderboardService is initialized");
}

Task<> LeaderboardService::SendResult(std::string leaderboardID, int64_t score, VIN vehicleID) {
    if (!IsInitialized()) {
        LogWarning(notInitialized);
        co_return;
    }
    const wire::LeaderboardWrite write{.leaderboardId = leaderboardID,
                                       .score = score,
                                       .subscore = 0,
                                       .metadata = ToJsonText(wire::LeaderboardRecordMetadata{vehicleID})};
    const BackendReply reply = co_await api->Socket().Call(SocketMessageKind::LeaderboardWrite, write);
    if (!reply.IsOk())
        LogWarning("The score for {} was not written: {}", leaderboardID, reply.error.message);
}

Task<std::optional<LeaderboardResults>> LeaderboardService::TryGetMyLeaderboardRecords(LeaderboardConfig config) {
    if (!IsInitialized() || !api->Session()) {
        LogWarning(notInitialized);
        co_return std::nullopt;
    }
    const wire::LeaderboardQuery query{
        .leaderboardId = config.leaderboardID, .limit = topRecords, .ownerIds = {api->Session()->userId}};
    const BackendReply reply = co_await api->Socket().Call(SocketMessageKind::LeaderboardList, query);
    if (!reply.IsOk()) {
        LogWarning("The board {} cannot be read: {}", config.leaderboardID, reply.error.message);
        co_return std::nullopt;
    }
    co_return co_await CreateLeaderboard(FromJson<wire::LeaderboardRecordList>(reply.body));
}

Task<LeaderboardResults> LeaderboardService::CreateLeaderboard(wire::LeaderboardRecordList list) {
    std::vector<UID> owners;
    for (const auto* part : {&list.records, &list.ownerRecords})
        for (const wire::LeaderboardRecord& record : *part)
            if (std::ranges::find(owners, record.ownerId) == owners.end())
                owners.push_back(record.ownerId);
    std::map<UID, std::shared_ptr<SocialProfile>> byOwner;
    if (!owners.empty())
        if (const ProfileList found = co_await profiles->GetProfiles(owners))
            for (const auto& profile : *found)
                if (profile)
                    byOwner.emplace(profile->uid, profile);

    const UID me = CurrentPlayerProvider::uid;
    const auto make = [&](const wire::LeaderboardRecord& record) {
        LeaderboardRecord row{.record = record, .IsMyResult = record.ownerId == me};
        if (const auto found = byOwner.find(record.ownerId); found != byOwner.end())
            row.Profile = found->second;
        try {
            if (const auto meta = FromJsonText<wire::LeaderboardRecordMetadata>(record.metadata);
                meta.vehicleID.IsNotEmpty())
                row.CarID = meta.vehicleID;
        } catch (const JsonError&) {
        }
        return row;
    };
    LeaderboardResults results;
    std::ranges::transform(list.records, std::back_inserter(results.records), make);
    std::ranges::transform(list.ownerRecords, std::back_inserter(results.MyResults), make);
    co_return results;
}

Task<> LeaderboardBaseWrapper::SendRecords(int64_t results) const {
    if (!HasLeaderboard())
        co_return;
    try {
        co_await Services::Get<LeaderboardService>()->SendResult(config.leaderboardID, results, vehicleID);
    } catch (const std::exception& error) {
        LogError("The leaderboard {} did not take the record: {}", config.leaderboardID, error.what());
    }
}

} // namespace game
