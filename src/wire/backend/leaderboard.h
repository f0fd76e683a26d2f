#pragma once

#include "wire/events/gameplay_event_type.h"
#include "wire/ids.h"

#include <span>
#include <vector>

namespace wire {

/// How a new score meets the player's record on a board.
enum class LeaderboardOperator {
    Best,      ///< the better of the two stays, "better" in the board's order
    Set,       ///< the new one replaces it
    Increment, ///< the new one is added to it
};

/// Which end of a board leads.
enum class LeaderboardOrder {
    Descending, ///< highest first
    Ascending,  ///< lowest first, as for times
};

/// A board that the server keeps. The game writes only to these; each contest names its own in its event data.
struct LeaderboardBoard {
    std::string_view id;
    LeaderboardOperator op;
    LeaderboardOrder order;
    GameplayEventType contest; ///< whose runs it ranks
};

/// Every board: the hopping contest counts wins, the checkpoint race keeps the lowest time in milliseconds, the
/// others their highest score.
std::span<const LeaderboardBoard> LeaderboardBoards();
/// None when the server keeps no board of that id.
const LeaderboardBoard* FindLeaderboardBoard(std::string_view id);

/// What a record's metadata holds: the car that scored.
struct LeaderboardRecordMetadata {
    VIN vehicleID;

    void Describe(Fields& fields);
};

/// Game, kind LeaderboardWrite: a score of the socket's player, answered by the `LeaderboardRecord` as the board's
/// operator has left it. The operator of the board decides; the game names none. The score entered is the one that
/// the server judged for the player's latest stopped run of the board's contest, once for that run, whatever the
/// write says, so the game writes after the run's stop. NotFound for an unknown board, NotAllowed without such a
/// run, BadInput for a negative score or metadata beyond 1 KiB.
struct LeaderboardWrite {
    std::string leaderboardId;
    int64_t score = 0;
    int64_t subscore = 0;
    std::string metadata; ///< JSON text, a `LeaderboardRecordMetadata`

    void Describe(Fields& fields);
};

/// Server: one player's record on a board.
struct LeaderboardRecord {
    std::string leaderboardId;
    UID ownerId;
    std::string username; ///< the owner's nickname now
    int64_t score = 0;
    int64_t subscore = 0;
    int numScore = 0;     ///< how many scores went into it
    int maxNumScore = 0;  ///< 0: no bound
    std::string metadata; ///< of the write that last changed the score
    int64_t rank = 0;     ///< 1 leads; equal scores are ranked by who got there first
    DateTime createTime;
    DateTime updateTime;
    std::optional<DateTime> expiryTime; ///< boards never reset, so always absent

    void Describe(Fields& fields);
};

/// Game, kinds LeaderboardList and LeaderboardAround. For LeaderboardList: the first `limit` records from `cursor`
/// (a rank: 0 is the top), plus the records of `ownerIds` wherever they stand. For LeaderboardAround: `limit`
/// records with the caller's own near the middle (the top of the board when the caller has none); `ownerIds` and
/// `cursor` are not read. `limit` is 1 to `BackendLimits::largestPage`, and at most 100 owners are asked for.
struct LeaderboardQuery {
    std::string leaderboardId;
    int limit = 100;
    std::vector<UID> ownerIds;
    int64_t cursor = 0;

    void Describe(Fields& fields);
};

/// Server, kind LeaderboardRecords.
struct LeaderboardRecordList {
    std::vector<LeaderboardRecord> records;      ///< in the board's order
    std::vector<LeaderboardRecord> ownerRecords; ///< of the owners asked for who have one, in the board's order
    std::optional<int64_t> nextCursor;           ///< where the next page starts, when there are more records
    LeaderboardOperator op = LeaderboardOperator::Best;
    LeaderboardOrder order = LeaderboardOrder::Descending;

    void Describe(Fields& fields);
};

} // namespace wire
