/*
 * Enters judged runs into the leaderboards and answers with pages of ranked records. A write takes
 * the judged score, merges it into the player's one row by the board's operator, then reads the
 * row back to answer with its rank. Ranks are not stored: a page numbers its rows from its offset,
 * and a lone record counts the rows ahead of it. Both ways must sort alike, by score, update time
 * and owner, and skip deleted players, or one record would show two ranks.
 */
#include "server/backend/hub.h"
#include "server/events/event_sessions.h"
#include "wire/backend/leaderboard.h"

namespace server::backend {
namespace {

using Code = SocketError::Code;
using Kind = SocketMessageKind;
using wire::BackendLimits;
using wire::LeaderboardBoard;
using wire::LeaderboardOperator;
using wire::LeaderboardOrder;
using wire::LeaderboardRecord;

constexpr size_t largestMetadata = 1 << 10;
constexpr size_t mostOwners = 100;

struct StoredRecord {
    std::string board;
    std::string owner;
    std::string username;
    int64_t score = 0;
    int64_t subscore = 0;
    int scores = 0;
    std::string metadata;
    DateTime createdAt;
    DateTime updatedAt;

    LeaderboardRecord ToRecord(int64_t rank) const {
        return {board, owner, username, score, subscore, scores, 0, metadata, rank, createdAt, updatedAt, {}};
    }
};

// The columns stand in the order of StoredRecord's fields, with `nick` landing in `username`, so a
// change to one needs the same change to the other. The text ends inside the WHERE clause so that
// callers can append to it.
#define RECORD_COLUMNS                                                                                                 \
    "SELECT r.board, r.owner, p.nick, r.score, r.subscore, r.scores, r.metadata, r.created_at, r.updated_at "          \
    "FROM leaderboard_records r JOIN players p ON p.id = r.owner WHERE r.board = ? AND p.deleted = 0 "

const LeaderboardBoard& FindBoard(std::string_view id) {
    const LeaderboardBoard* board = wire::FindLeaderboardBoard(id);
    Check(board != nullptr, Code::NotFound, "no such leaderboard");
    return *board;
}

std::optional<StoredRecord> FindRecord(Database& db, const LeaderboardBoard& board, const std::string& owner) {
    return db.Find<StoredRecord>(RECORD_COLUMNS "AND r.owner = ?", board.id, owner);
}

#define RECORDS_AHEAD(better)                                                                                          \
    "SELECT COUNT(*) FROM leaderboard_records r JOIN players p ON p.id = r.owner WHERE r.board = ? AND "               \
    "p.deleted = 0 AND (r.score " better " ? OR (r.score = ? AND (r.updated_at < ? OR "                                \
    "(r.updated_at = ? AND r.owner < ?))))"

/// 1 leads. Equal scores go by who reached theirs first, then by id, so that no two share a rank.
int64_t RankOf(Database& db, const LeaderboardBoard& board, const StoredRecord& record) {
    // Score and time are each bound twice, for the comparison and for the tie. On a descending
    // board with 900, 700 and 700, the earlier 700 has one row ahead and ranks 2, the later has
    // two and ranks 3.
    const auto count = [&](Sql sql) {
        return db.One<int64_t>(sql, board.id, record.score, record.score, record.updatedAt, record.updatedAt,
                               record.owner);
    };
    return 1 + (board.order == LeaderboardOrder::Descending ? count(RECORDS_AHEAD(">")) : count(RECORDS_AHEAD("<")));
}

std::vector<StoredRecord> Page(Database& db, const LeaderboardBoard& board, int64_t offset, int limit) {
    return board.order == LeaderboardOrder::Descending
               ? db.All<StoredRecord>(RECORD_COLUMNS "ORDER BY r.score DESC, r.updated_at, r.owner LIMIT ? OFFSET ?",
                                      board.id, limit, offset)
               : db.All<StoredRecord>(RECORD_COLUMNS "ORDER BY r.score, r.updated_at, r.owner LIMIT ? OFFSET ?",
                                      board.id, limit, offset);
}

wire::LeaderboardRecordList List(Database& db, const LeaderboardBoard& board, int64_t cursor, int limit) {
    wire::LeaderboardRecordList list{.op = board.op, .order = board.order};
    // One row more than asked tells whether another page follows without a second query. With
    // cursor 20 and limit 10 it asks for 11 rows; if all come, the last is dropped, the next
    // cursor is 30 and the ranks run from 21 to 30.
    std::vector<StoredRecord> page = Page(db, board, cursor, limit + 1);
    if (std::ssize(page) > limit) {
        page.pop_back();
        list.nextCursor = cursor + limit;
    }
    for (size_t i = 0; i < page.size(); ++i)
        list.records.push_back(page[i].ToRecord(cursor + static_cast<int64_t>(i) + 1));
    return list;
}

void CheckLimit(int limit) {
    Check(limit >= 1 && limit <= BackendLimits::largestPage, Code::BadInput, "limit out of bounds");
}

} // namespace

Answer WriteLeaderboard(BackendCall& call, const Json& body) {
    const auto request = ReadBody<wire::LeaderboardWrite>(body);
    const LeaderboardBoard& board = FindBoard(request.leaderboardId);
    Check(request.score >= 0 && request.subscore >= 0, Code::BadInput, "scores are not negative");
    Check(request.metadata.size() <= largestMetadata, Code::BadInput, "the metadata is too long");

    // The board believes only the server's judging of a run, whatever score the write names.
    const std::optional<int64_t> judged = TakeBoardScore(call.call, board.contest);
    Check(judged.has_value(), Code::NotAllowed, "no judged run of this contest to enter");
    const int64_t score = *judged;

    Database& db = call.call.db;
    const std::string& player = call.call.player;
    const DateTime now = call.call.now;
    const std::optional<StoredRecord> before = FindRecord(db, board, player);
    if (!before) {
        // The values go by column position: the 1 is the count of entered scores, and both times
        // start as now.
        db.Run("INSERT INTO leaderboard_records VALUES (?, ?, ?, ?, 1, ?, ?, ?)", board.id, player, score,
               request.subscore, request.metadata, now, now);
    } else {
        StoredRecord after = *before;
        ++after.scores;
        // A tie is not better, so a board that keeps the best score also keeps the earlier time
        // and the place it gives.
        const bool better = board.order == LeaderboardOrder::Descending ? score > before->score : score < before->score;
        if (board.op == LeaderboardOperator::Increment) {
            // Tests the room left before adding, since signed overflow is undefined behaviour.
            Check(score <= std::numeric_limits<int64_t>::max() - before->score, Code::BadInput,
                  "the score would overflow");
            after.score += score;
        } else if (board.op == LeaderboardOperator::Set || better) {
            after.score = score;
        }
        // Subscore, metadata and time belong to the run that last changed the score. On a
        // descending board that keeps the best, a 480 after a 500 raises only `scores`. A Set
        // board takes them even when the score stays equal, which moves the player behind others
        // tied on it.
        if (after.score != before->score || board.op == LeaderboardOperator::Set) {
            after.subscore = request.subscore;
            after.metadata = request.metadata;
            after.updatedAt = now;
        }
        db.Run("UPDATE leaderboard_records SET score = ?, subscore = ?, scores = ?, metadata = ?, updated_at = ? "
               "WHERE board = ? AND owner = ?",
               after.score, after.subscore, after.scores, after.metadata, after.updatedAt, board.id, player);
    }
    // Read back for the player's name, which comes from the join and is not among the values
    // written above.
    const StoredRecord record = FindRecord(db, board, player).value();
    return AnswerWith(Kind::LeaderboardRecord, record.ToRecord(RankOf(db, board, record)));
}

Answer ListLeaderboard(BackendCall& call, const Json& body) {
    const auto query = ReadBody<wire::LeaderboardQuery>(body);
    const LeaderboardBoard& board = FindBoard(query.leaderboardId);
    CheckLimit(query.limit);
    Check(query.cursor >= 0 && query.ownerIds.size() <= mostOwners, Code::BadInput, "out of bounds");
    Database& db = call.call.db;
    wire::LeaderboardRecordList list = List(db, board, query.cursor, query.limit);
    // The set drops repeated ids, so each owner is looked up and ranked once. Owners without a
    // record on this board are left out.
    std::set<std::string> owners;
    for (const wire::UID& owner : query.ownerIds)
        owners.insert(owner.ToString());
    for (const std::string& owner : owners)
        if (const std::optional<StoredRecord> record = FindRecord(db, board, owner))
            list.ownerRecords.push_back(record->ToRecord(RankOf(db, board, *record)));
    std::ranges::sort(list.ownerRecords, {}, &LeaderboardRecord::rank);
    return AnswerWith(Kind::LeaderboardRecords, list);
}

Answer ListLeaderboardAround(BackendCall& call, const Json& body) {
    const auto query = ReadBody<wire::LeaderboardQuery>(body);
    const LeaderboardBoard& board = FindBoard(query.leaderboardId);
    CheckLimit(query.limit);
    Database& db = call.call.db;
    const std::optional<StoredRecord> own = FindRecord(db, board, call.call.player);
    const int64_t rank = own ? RankOf(db, board, *own) : 1;
    // Puts the caller near the middle: rank 50 with limit 10 starts at offset 44 and shows ranks
    // 45 to 54. Near the top, or without a record, the offset is held at 0.
    wire::LeaderboardRecordList list = List(db, board, std::max<int64_t>(0, rank - 1 - query.limit / 2), query.limit);
    if (own)
        list.ownerRecords.push_back(own->ToRecord(rank));
    return AnswerWith(Kind::LeaderboardRecords, list);
}

} // namespace server::backend
