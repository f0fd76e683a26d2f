#pragma once

#include "server/api/call.h"

/// Who is online, and what they are doing.
namespace server {

/// Of the game's states, numbered without gaps, those that the server tells apart.
enum class PresenceStatus { First = 0, Offline = 5, Online = 6, Last = 11 };

struct Presence {
    std::string player;
    PresenceStatus state = PresenceStatus::Offline;
    std::string details;

    void Describe(Fields& fields) {
        fields("uid", player);
        fields("state", state);
        fields("details", details);
    }
};

/// A player whose last heartbeat came after this moment is online.
DateTime OnlineSince(const Call& call);
/// `Offline` for a player who is, whatever was set last.
Presence PresenceOf(Call& call, const std::string& player);

void SetPresence(Call& call, const Presence& presence);
void Heartbeat(Call& call);
/// Everybody but the caller.
Json ListOnlinePlayers(Call& call);

} // namespace server
