/*
 * Writes scores to the backend's boards and turns the backend's lists into rows for the screens. A
 * read runs from a Try method through List, which makes the socket call and parses the reply, to
 * Made, which has the factory add profiles and cars. A service that is not initialized, a refused
 * call or an unreadable list is logged and becomes an empty optional, which Made passes on without
 * asking for profiles. Writes start at an event's wrapper, which sends nothing for an event that
 * keeps no board.
 */
#include "game/multiplayer/leaderboards/leaderboard_service.h"

#include "engine/base/log.h"
#include "game/core/profiles/profiles.h"

namespace game {
namespace {

constexpr char notInitialized[] = "Service LeaderboardService is not initialized to execute command.";

std::string GroupThousands(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Working from the right end means a comma never shifts the places still to be filled: 1234567
    // has 7 digits, takes commas at 4 and then at 1, and reads 1,234,567. Three digits or fewer
    // never enter the loop.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    // The sign goes on last because the loop counts characters: with it in place, -123456 would
    // come out as -,123,456.
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::string LeaderboardTextScoreFormatter::Format(int64_t value) const {
    return GroupThousands(value);
}

std::string LeaderboardTextTimeFormatter::Format(int64_t value) const {
    // A negative time reads as 00:00.000.
    const int64_t ms = std::max<int64_t>(value, 0);
    // Each unit is cut down by integer division and then wrapped by the next larger one: 3723004
    // ms is 1 hour, 62 % 60 = 2 minutes, 3723 % 60 = 3 seconds and 4 ms. Hours are not wrapped, so
    // they can run past 24.
    const int64_t hours = ms / 3'600'000, minutes = ms / 60'000 % 60, seconds = ms / 1000 % 60, rest = ms % 1000;
    return hours > 0 ? fmt::format("{:02}:{:02}:{:02}.{:03}", hours, minutes, seconds, rest)
                     : fmt::format("{:02}:{:02}.{:03}", minutes, seconds, rest);
}

const LeaderboardTextFormatter& LeaderboardConfig::Formatter() const {
    // Static because the method returns a reference that must outlive the call. The formatters
    // hold no state, so all configs can share them.
    static const LeaderboardTextScoreFormatter scores;
    static const LeaderboardTextTimeFormatter times;
    if (format == Format::Time)
        return times;
    return scores;
}

LeaderboardRecord::LeaderboardRecord(wire::LeaderboardRecord record, std::shared_ptr<SocialProfile> profile,
                                     bool isMyResult)
    : record(std::move(record)), profile(std::move(profile)), isMyResult(isMyResult) {
    try {
        // The parameter of the same name has been moved from by now, so `this->` is needed to
        // reach the member that holds the metadata.
        if (const auto meta = FromJsonText<wire::LeaderboardRecordMetadata>(this->record.metadata);
            meta.vehicleID.IsNotEmpty())
            carID = meta.vehicleID;
    } catch (const JsonError&) {
        // metadata that does not read names no car
    }
}

// Gathers each owner once, since the player's own record can stand in both lists, then asks for
// all the profiles together and builds the rows from them. An owner without a profile in the
// answer still gets a row, with a null profile that the reader has to check for.
Task<LeaderboardResults> LeaderboardFactory::CreateLeaderboard(wire::LeaderboardRecordList recordList) const {
    std::vector<UID> owners;
    for (const auto* part : {&recordList.records, &recordList.ownerRecords})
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
        const auto found = byOwner.find(record.ownerId);
        return LeaderboardRecord(record, found == byOwner.end() ? nullptr : found->second,
                                 LeaderboardResults::IsRecordMine(me, record));
    };
    LeaderboardResults results;
    std::ranges::transform(recordList.records, std::back_inserter(results.records), make);
    std::ranges::transform(recordList.ownerRecords, std::back_inserter(results.ownerRecords), make);
    // Moved only after both transforms have read the lists; any earlier and the rows would be
    // built from emptied vectors.
    results.leaderboardRef = std::move(recordList);
    co_return results;
}

void LeaderboardService::OnSocketConnected(IBackendConnection&) {
    if (IsInitialized())
        LogInfo("Service LeaderboardService is initialized");
    else
        LogError("Service {} is not initialized: {}", "LeaderboardService", IsInitialized());
}

Task<> LeaderboardService::SendResult(std::string leaderboardID, int64_t score, VIN vehicleID) {
    if (!IsInitialized()) {
        LogWarning(notInitialized);
        co_return;
    }
    // The car travels as JSON metadata of the same type that the LeaderboardRecord constructor
    // parses, so a change to it has to suit both ends.
    const wire::LeaderboardWrite write{.leaderboardId = leaderboardID,
                                       .score = score,
                                       .subscore = 0,
                                       .metadata = ToJsonText(wire::LeaderboardRecordMetadata{vehicleID})};
    const BackendReply reply = co_await api->Socket().Call(SocketMessageKind::LeaderboardWrite, write);
    if (!reply.IsOk())
        LogWarning("The score for {} was not written: {}", leaderboardID, reply.error.message);
}

Task<std::optional<wire::LeaderboardRecordList>> LeaderboardService::List(SocketMessageKind kind,
                                                                          wire::LeaderboardQuery query, bool mine) {
    // The session is checked too, because `mine` reads the user ID from it below.
    if (!IsInitialized() || !api->Session()) {
        LogWarning(notInitialized);
        co_return std::nullopt;
    }
    // The owner named here is the one whose record comes back in `ownerRecords`, apart from the
    // page, and so reaches the screens through MyResults.
    if (mine)
        query.ownerIds = {api->Session()->userId};
    const BackendReply reply = co_await api->Socket().Call(kind, query);
    if (!reply.IsOk()) {
        LogWarning("The board {} cannot be read: {}", query.leaderboardId, reply.error.message);
        co_return std::nullopt;
    }
    try {
        co_return FromJson<wire::LeaderboardRecordList>(reply.body);
    } catch (const JsonError& error) {
        LogWarning("The board {} cannot be read: {}", query.leaderboardId, error.what());
        co_return std::nullopt;
    }
}

Task<std::optional<wire::LeaderboardRecordList>> LeaderboardService::GetResults(std::string leaderboardID, int limit) {
    return List(SocketMessageKind::LeaderboardList, {.leaderboardId = std::move(leaderboardID), .limit = limit}, false);
}

Task<std::optional<wire::LeaderboardRecordList>> LeaderboardService::GetMyLeaderboardResults(std::string leaderboardID,
                                                                                             int limit) {
    return List(SocketMessageKind::LeaderboardList, {.leaderboardId = std::move(leaderboardID), .limit = limit}, true);
}

Task<std::optional<wire::LeaderboardRecordList>>
LeaderboardService::GetMyLeaderboardResultsAround(std::string leaderboardID, int limit) {
    // The server finds the caller's record by the socket's player.
    return List(SocketMessageKind::LeaderboardAround, {.leaderboardId = std::move(leaderboardID), .limit = limit},
                false);
}

Task<std::optional<LeaderboardResults>> LeaderboardService::Made(std::optional<wire::LeaderboardRecordList> list) {
    if (!list)
        co_return std::nullopt;
    co_return co_await factory->CreateLeaderboard(std::move(*list));
}

Task<std::optional<LeaderboardResults>> LeaderboardService::TryGetLeaderboard(LeaderboardConfig config) {
    co_return co_await Made(co_await GetResults(config.leaderboardID, topRecords));
}

Task<std::optional<LeaderboardResults>> LeaderboardService::TryGetMyLeaderboardRecords(LeaderboardConfig config) {
    co_return co_await Made(co_await GetMyLeaderboardResults(config.leaderboardID, topRecords));
}

Task<> LeaderboardBaseWrapper::SendRecords(int64_t results) const {
    if (!HasLeaderboard())
        co_return;
    // The lookup of the service stands inside the try as well, so that an exception from it is
    // logged like one from the send and does not reach the event.
    try {
        co_await Services::Get<LeaderboardService>()->SendResult(config.leaderboardID, results, vehicleID);
    } catch (const std::exception& error) {
        LogError("The leaderboard {} did not take the record: {}", config.leaderboardID, error.what());
    }
}

} // namespace game
