#pragma once

#include "server/api/call.h"
#include "wire/profiles/online_players.h"
#include "wire/profiles/rich_presence.h"

/// Who is online, and what they are doing.
namespace server {

using wire::PresenceStatus;
using Presence = wire::RichPresence;

/// A player whose last heartbeat came after this moment is online.
DateTime OnlineSince(const Call& call);
/// `StatusOffline` for a player who is, whatever was set last.
Presence PresenceOf(Call& call, const std::string& player);

void SetPresence(Call& call, const Presence& presence);
void Heartbeat(Call& call);
/// Everybody but the caller.
wire::OnlinePlayers ListOnlinePlayers(Call& call);

} // namespace server
