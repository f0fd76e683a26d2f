/*
 * Holds the database schema as a row of SQL scripts, each building on the tables that the ones
 * before it left. `Database::Migrate` compares their count with the version kept in the file, runs
 * the missing ones in order and stores the number of each as it goes. Part of the game's rules
 * lives in the tables themselves: the partial unique indexes, for instance, allow one lot of
 * status 0 for a car, while any number of lots with another status may stay beside it. Code that
 * inserts rows has to expect such a constraint to fail.
 */
#include "server/store/migrations.h"

namespace server {
namespace {

// STRICT makes SQLite refuse a value of the wrong type, and makes the columns of a primary key NOT
// NULL without saying so. NOCASE folds ASCII letters alone: the nicks Anna and ANNA clash.
// References and cascades work because the writing connection turns `foreign_keys` on; deleting a
// vehicle then takes its icon and likes along, and deleting a club its members and invites. A
// player whom other rows refer to cannot be deleted that way, as those references do not cascade.
// With the player as its whole key, `club_members` allows one club each. `device_hash` may be NULL
// in many rows despite UNIQUE.
constexpr const char* firstSchema = R"sql(
CREATE TABLE players (
    id TEXT PRIMARY KEY,
    device_hash BLOB UNIQUE,
    nick TEXT NOT NULL UNIQUE COLLATE NOCASE,
    nick_changed_at INTEGER,
    avatar TEXT NOT NULL,
    deleted INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    active_at INTEGER NOT NULL DEFAULT 0,
    presence INTEGER NOT NULL,
    presence_details TEXT NOT NULL DEFAULT ''
) STRICT;

CREATE TABLE ledger (
    transfer TEXT NOT NULL,
    account TEXT NOT NULL,
    currency TEXT NOT NULL,
    amount INTEGER NOT NULL,
    made_at INTEGER NOT NULL
) STRICT;
CREATE TABLE balances (
    account TEXT,
    currency TEXT,
    amount INTEGER NOT NULL,
    PRIMARY KEY (account, currency)
) STRICT, WITHOUT ROWID;
CREATE TABLE redemptions (
    code TEXT,
    player TEXT REFERENCES players,
    redeemed_at INTEGER NOT NULL,
    PRIMARY KEY (code, player)
) STRICT;

CREATE TABLE vehicles (
    vin TEXT PRIMARY KEY,
    model TEXT NOT NULL,
    owner TEXT NOT NULL REFERENCES players,
    name TEXT NOT NULL DEFAULT '',
    bought_at INTEGER NOT NULL,
    on_market INTEGER NOT NULL DEFAULT 0,
    private INTEGER NOT NULL,
    earlier_owners TEXT NOT NULL DEFAULT '[]',
    statics TEXT NOT NULL,
    tuning TEXT NOT NULL
) STRICT;
CREATE INDEX vehicles_by_owner ON vehicles (owner, bought_at);
CREATE TABLE icons (
    vin TEXT PRIMARY KEY REFERENCES vehicles ON DELETE CASCADE,
    png BLOB NOT NULL
) STRICT;
CREATE TABLE likes (
    vin TEXT REFERENCES vehicles ON DELETE CASCADE,
    player TEXT REFERENCES players,
    liked_at INTEGER NOT NULL,
    PRIMARY KEY (vin, player)
) STRICT;
CREATE INDEX likes_by_player ON likes (player);

CREATE TABLE event_sessions (
    id TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    type INTEGER NOT NULL,
    sign TEXT NOT NULL,
    started_at INTEGER NOT NULL,
    stopped_at INTEGER
) STRICT;
CREATE INDEX event_sessions_by_player ON event_sessions (player);

CREATE TABLE storage_objects (
    id TEXT PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES players,
    type TEXT NOT NULL,
    read INTEGER NOT NULL,
    write INTEGER NOT NULL,
    value TEXT NOT NULL,
    UNIQUE (owner, type)
) STRICT;

CREATE TABLE stats (
    subject TEXT, -- a player or a car
    stat INTEGER,
    value INTEGER NOT NULL,
    PRIMARY KEY (subject, stat)
) STRICT, WITHOUT ROWID;
CREATE TABLE play_days (
    player TEXT REFERENCES players,
    day INTEGER,
    seconds INTEGER NOT NULL,
    PRIMARY KEY (player, day)
) STRICT, WITHOUT ROWID;
CREATE TABLE achievements (
    player TEXT REFERENCES players,
    achievement INTEGER,
    unlocked_at INTEGER NOT NULL,
    PRIMARY KEY (player, achievement)
) STRICT;

CREATE TABLE follows (
    follower TEXT REFERENCES players,
    followed TEXT REFERENCES players,
    PRIMARY KEY (follower, followed)
) STRICT;
CREATE INDEX follows_by_followed ON follows (followed);
CREATE TABLE blocks (
    player TEXT REFERENCES players,
    blocked TEXT REFERENCES players,
    PRIMARY KEY (player, blocked)
) STRICT;

CREATE TABLE clubs (
    name TEXT PRIMARY KEY COLLATE NOCASE,
    description TEXT NOT NULL DEFAULT '',
    founder TEXT NOT NULL REFERENCES players,
    founded_at INTEGER NOT NULL
) STRICT;
CREATE TABLE club_members (
    player TEXT PRIMARY KEY REFERENCES players,
    club TEXT NOT NULL COLLATE NOCASE REFERENCES clubs ON DELETE CASCADE,
    role INTEGER NOT NULL
) STRICT;
CREATE INDEX club_members_by_club ON club_members (club);
CREATE TABLE club_invites (
    player TEXT REFERENCES players,
    club TEXT COLLATE NOCASE REFERENCES clubs ON DELETE CASCADE,
    inviter TEXT NOT NULL REFERENCES players,
    invited_at INTEGER NOT NULL,
    PRIMARY KEY (player, club)
) STRICT;
CREATE INDEX club_invites_by_club ON club_invites (club);

CREATE TABLE notifications (
    player TEXT REFERENCES players,
    number INTEGER,
    kind INTEGER NOT NULL,
    parameters TEXT NOT NULL,
    made_at INTEGER NOT NULL,
    PRIMARY KEY (player, number)
) STRICT, WITHOUT ROWID;

CREATE TABLE reports (
    kind TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES players,
    received_at INTEGER NOT NULL,
    report TEXT NOT NULL
) STRICT;
)sql";

// A VIN names one car for good: once the car has left the game, nobody may have it again.
constexpr const char* retiredVins = R"sql(
CREATE TABLE retired_vins (
    vin TEXT PRIMARY KEY,
    retired_at INTEGER NOT NULL
) STRICT, WITHOUT ROWID;
CREATE INDEX reports_by_player ON reports (player, received_at);
)sql";

/// What a stopped event session has earned, kept until the player collects it.
constexpr const char* eventRewards = R"sql(
ALTER TABLE event_sessions ADD COLUMN money INTEGER NOT NULL DEFAULT 0;
ALTER TABLE event_sessions ADD COLUMN gold INTEGER NOT NULL DEFAULT 0;
ALTER TABLE event_sessions ADD COLUMN xp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE event_sessions ADD COLUMN stake INTEGER NOT NULL DEFAULT 0;
ALTER TABLE event_sessions ADD COLUMN rewarded_at INTEGER;
)sql";

/// Carts that the server has priced, kept until they are paid for.
constexpr const char* signedCarts = R"sql(
CREATE TABLE tuning_carts (
    sign TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    vin TEXT NOT NULL,
    lines TEXT NOT NULL,
    gold INTEGER NOT NULL,
    money INTEGER NOT NULL,
    made_at INTEGER NOT NULL,
    used_at INTEGER
) STRICT;
)sql";

// The game backend: its refresh tokens (only their hashes), the recent lines of each chat channel and the records
// of the leaderboards. Who is online, in which channel or party, is kept in memory only.
constexpr const char* backend = R"sql(
CREATE TABLE backend_refresh_tokens (
    hash BLOB PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    expires_at INTEGER NOT NULL
) STRICT, WITHOUT ROWID;
CREATE INDEX backend_refresh_tokens_by_player ON backend_refresh_tokens (player);

CREATE TABLE chat_lines (
    channel TEXT,
    code INTEGER,
    id TEXT NOT NULL,
    sender TEXT NOT NULL REFERENCES players,
    username TEXT NOT NULL,
    content TEXT NOT NULL,
    made_at INTEGER NOT NULL,
    PRIMARY KEY (channel, code)
) STRICT, WITHOUT ROWID;

CREATE TABLE leaderboard_records (
    board TEXT,
    owner TEXT REFERENCES players,
    score INTEGER NOT NULL,
    subscore INTEGER NOT NULL,
    scores INTEGER NOT NULL,
    metadata TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (board, owner)
) STRICT, WITHOUT ROWID;
CREATE INDEX leaderboard_records_by_score ON leaderboard_records (board, score, updated_at, owner);
)sql";

/// The gift that each player had for each level reached.
constexpr const char* levelGifts = R"sql(
CREATE TABLE level_gifts (
    player TEXT REFERENCES players,
    level INTEGER,
    gift TEXT NOT NULL,
    given_at INTEGER NOT NULL,
    PRIMARY KEY (player, level)
) STRICT, WITHOUT ROWID;
)sql";

// Rims that players publish for each other, and who has installed which, so that each player counts once.
constexpr const char* publishedRims = R"sql(
CREATE TABLE rims (
    gid TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    installs INTEGER NOT NULL,
    data TEXT NOT NULL,
    first_published_at INTEGER NOT NULL,
    published_at INTEGER NOT NULL,
    game_version TEXT NOT NULL,
    author TEXT NOT NULL REFERENCES players
) STRICT, WITHOUT ROWID;
CREATE INDEX rims_by_installs ON rims (installs DESC, published_at DESC, gid);
CREATE INDEX rims_by_time ON rims (published_at DESC, installs DESC, gid);
CREATE INDEX rims_by_author ON rims (author, published_at DESC);

CREATE TABLE rim_installs (
    rim TEXT REFERENCES rims ON DELETE CASCADE,
    player TEXT REFERENCES players,
    PRIMARY KEY (rim, player)
) STRICT, WITHOUT ROWID;
)sql";

/// What players publish for each other, and who installed what.
constexpr char dataContainers[] = R"sql(
CREATE TABLE data_containers (
    kind TEXT,
    id TEXT,
    owner TEXT NOT NULL REFERENCES players,
    read INTEGER NOT NULL,
    write INTEGER NOT NULL,
    club TEXT NOT NULL,
    installs INTEGER NOT NULL,
    likes INTEGER NOT NULL,
    name TEXT NOT NULL,
    vehicle_ref TEXT NOT NULL,
    published_at INTEGER NOT NULL,
    modified_at INTEGER NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (kind, id)
) STRICT, WITHOUT ROWID;
CREATE INDEX data_containers_by_owner ON data_containers (owner);

CREATE TABLE data_container_installs (
    kind TEXT,
    id TEXT,
    player TEXT REFERENCES players,
    PRIMARY KEY (kind, id, player)
) STRICT, WITHOUT ROWID;
)sql";

// A car on sale stays its seller's, with `on_market` set, until its lot settles.
constexpr const char* market = R"sql(
CREATE TABLE trade_lots (
    tid TEXT PRIMARY KEY,
    vin TEXT NOT NULL,
    seller TEXT NOT NULL REFERENCES players,
    vname TEXT NOT NULL,
    type INTEGER NOT NULL,
    price INTEGER NOT NULL,
    buy_now INTEGER NOT NULL,
    fee_rate INTEGER NOT NULL,
    period INTEGER NOT NULL,
    status INTEGER NOT NULL,
    buyer TEXT NOT NULL,
    sold_price INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    ends_at INTEGER NOT NULL,
    bought_now_at INTEGER NOT NULL,
    gold_received_at INTEGER NOT NULL,
    modified_at INTEGER NOT NULL,
    price_total INTEGER NOT NULL,
    tag_text TEXT NOT NULL
) STRICT;
CREATE UNIQUE INDEX one_running_lot_per_car ON trade_lots (vin) WHERE status = 0;
CREATE INDEX trade_lots_by_status ON trade_lots (status, started_at);
CREATE INDEX trade_lots_by_seller ON trade_lots (seller, started_at);
CREATE TABLE trade_offers (
    tid TEXT REFERENCES trade_lots,
    bidder TEXT REFERENCES players,
    price INTEGER NOT NULL,
    status INTEGER NOT NULL,
    made_at INTEGER NOT NULL,
    PRIMARY KEY (tid, bidder)
) STRICT;
CREATE INDEX trade_offers_by_bidder ON trade_offers (bidder, status);
)sql";

// A direct offer for a car keeps its gold in escrow while it waits; each bidder has one waiting offer a car.
constexpr const char* directOffers = R"sql(
CREATE TABLE direct_offers (
    id TEXT PRIMARY KEY,
    vin TEXT NOT NULL,
    model TEXT NOT NULL,
    bidder TEXT NOT NULL REFERENCES players,
    owner TEXT NOT NULL REFERENCES players,
    price INTEGER NOT NULL,
    state INTEGER NOT NULL,
    made_at INTEGER NOT NULL,
    settled_at INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE UNIQUE INDEX one_waiting_offer_per_bidder_and_car ON direct_offers (vin, bidder) WHERE state = 0;
CREATE INDEX direct_offers_by_owner ON direct_offers (owner, state);
CREATE INDEX direct_offers_by_bidder ON direct_offers (bidder, state);
)sql";

/// A start ends the player's open session; a judged run may put its score on its contest's board once.
constexpr const char* judgedSessions = R"sql(
ALTER TABLE event_sessions ADD COLUMN superseded_at INTEGER;
ALTER TABLE event_sessions ADD COLUMN board_score INTEGER;
ALTER TABLE event_sessions ADD COLUMN boarded_at INTEGER;
CREATE INDEX event_sessions_by_player_and_type ON event_sessions (player, type, stopped_at);
)sql";

// Each number must be the position counted from 1, without gaps, because the stored version serves
// as an index: a file at version 8 skips eight entries and runs 9, 10 and 11. A number above the
// count would make the next start refuse the file as too new. New steps go at the end. Changing an
// older script reaches just the files that have not run it yet, so existing players would keep the
// former tables. Order matters as well: step 11 alters the `event_sessions` that step 1 creates,
// and adding a column twice fails, so no step may run again.
constexpr Migration migrations[] = {
    {1, firstSchema}, {2, retiredVins},   {3, eventRewards},    {4, signedCarts},
    {5, backend},     {6, levelGifts},    {7, publishedRims},   {8, dataContainers},
    {9, market},      {10, directOffers}, {11, judgedSessions},
};

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// or cut pieces from it. Its size doubles as the newest schema version, now 11, against which a
// file is measured when it is opened for writing.
std::span<const Migration> Migrations() {
    return migrations;
}

} // namespace server
