/*
 * Holds the fixed table of boards and describes the messages that write and list scores. Lookups
 * hand out views of that table and copy nothing. Each row ties a board id to how scores combine,
 * which end leads and the contest it ranks.
 */
#include "wire/backend/leaderboard.h"

namespace wire {
namespace {

using enum GameplayEventType;

// Operator and order work together: under Best and Ascending a run of 61000 replaces one of 62000,
// while under Best and Descending the higher score stays.
constexpr LeaderboardBoard boards[] = {
    {"hopping-dockside", LeaderboardOperator::Increment, LeaderboardOrder::Descending, HOPPING},
    {"checkpoint-harbour-road", LeaderboardOperator::Best, LeaderboardOrder::Ascending, RACE_CHECKPOINT},
    {"navigation-across-town", LeaderboardOperator::Best, LeaderboardOrder::Descending, NAVIGATION_RACE},
    {"dance-classic", LeaderboardOperator::Best, LeaderboardOrder::Descending, CLASSIC_DANCE},
    {"dance-show", LeaderboardOperator::Best, LeaderboardOrder::Descending, SHOW_DANCE},
    {"dance-repeat", LeaderboardOperator::Best, LeaderboardOrder::Descending, REPEAT_DANCE},
};

} // namespace

std::span<const LeaderboardBoard> LeaderboardBoards() {
    return boards;
}

// The id must match exactly. The pointer is into the constant table, so it stays valid for the
// whole run and is not the caller's to free.
const LeaderboardBoard* FindLeaderboardBoard(std::string_view id) {
    const auto found = std::ranges::find(boards, id, &LeaderboardBoard::id);
    return found == std::end(boards) ? nullptr : found;
}

// Travels as JSON text inside the metadata string of a write or a record, not as a nested object.
void LeaderboardRecordMetadata::Describe(Fields& fields) {
    fields("vehicleID", vehicleID);
}

void LeaderboardWrite::Describe(Fields& fields) {
    fields("leaderboardId", leaderboardId);
    fields("score", score);
    fields("subscore", subscore);
    fields("metadata", metadata);
}

void LeaderboardRecord::Describe(Fields& fields) {
    fields("leaderboardId", leaderboardId);
    fields("ownerId", ownerId);
    fields("username", username);
    fields("score", score);
    fields("subscore", subscore);
    fields("numScore", numScore);
    fields("maxNumScore", maxNumScore);
    fields("metadata", metadata);
    fields("rank", rank);
    fields("createTime", createTime);
    fields("updateTime", updateTime);
    fields("expiryTime", expiryTime);
}

void LeaderboardQuery::Describe(Fields& fields) {
    fields("leaderboardId", leaderboardId);
    fields("limit", limit);
    fields("ownerIds", ownerIds);
    fields("cursor", cursor);
}

void LeaderboardRecordList::Describe(Fields& fields) {
    fields("records", records);
    fields("ownerRecords", ownerRecords);
    fields("nextCursor", nextCursor);
    fields("op", op);
    fields("order", order);
}

} // namespace wire
