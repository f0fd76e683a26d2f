/*
 * Decides who is online from one moment for each player, `active_at`, which Heartbeat renews.
 * OnlineSince gives the limit that the queries compare it with, so a player goes offline by
 * silence, without a write. SetPresence stores state and details apart from that, and PresenceOf
 * shows them only while the player is online.
 */
#include "server/profiles/presence.h"

#include "server/api/shown_text.h"
#include "server/progress/stats.h"

namespace server {
namespace {

// Three beats long, so a single missed beat does not put a player offline.
constexpr std::chrono::seconds onlineAfterHeartbeat{90}; // the game beats every 30
constexpr size_t longestDetails = 128;

struct Activity {
    std::string player;
    DateTime at;
};

struct StoredPresence {
    std::string player;
    PresenceStatus state{};
    std::string details;
};

} // namespace

DateTime OnlineSince(const Call& call) {
    return call.now - onlineAfterHeartbeat;
}

Presence PresenceOf(Call& call, const std::string& player) {
    // An unknown player and one whose last heartbeat is too old both find no row, and get the
    // offline record with empty details.
    const auto stored =
        call.db
            .Find<StoredPresence>("SELECT id, presence, presence_details FROM players WHERE id = ? AND active_at > ?",
                                  player, OnlineSince(call))
            .value_or(StoredPresence{player, PresenceStatus::StatusOffline});
    return {stored.player, stored.state, stored.details};
}

void SetPresence(Call& call, const Presence& presence) {
    Require(engine::IsEnumerator(presence.state) && IsFitToShow(presence.details.value_or("")));
    // Details that are too long are cut, not refused.
    call.db.Run("UPDATE players SET presence = ?, presence_details = ? WHERE id = ?", presence.state,
                engine::TextPrefix(presence.details.value_or(""), longestDetails), call.player);
}

void Heartbeat(Call& call) {
    const auto previous = call.db.One<DateTime>("SELECT active_at FROM players WHERE id = ?", call.player);
    // Only gaps shorter than the online limit count as play: beats at 0, 30 and 200 seconds add 30
    // in all. The previous moment has to be read before the update below replaces it.
    if (previous > OnlineSince(call) && previous < call.now)
        AddPlayTime(call, static_cast<int>(call.now.UnixSeconds() - previous.UnixSeconds()));
    call.db.Run("UPDATE players SET active_at = ? WHERE id = ?", call.now, call.player);
}

wire::OnlinePlayers ListOnlinePlayers(Call& call) {
    wire::OnlinePlayers online;
    for (const auto& [player, at] :
         call.db.All<Activity>("SELECT id, active_at FROM players WHERE active_at > ? AND id != ? ORDER BY nick",
                               OnlineSince(call), call.player))
        online[player] = {at};
    return online;
}

} // namespace server
