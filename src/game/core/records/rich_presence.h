#pragma once

#include "game/core/records/ids.h"
#include "wire/profiles/rich_presence.h"

namespace game {

using wire::PresenceStatus;
using wire::RichPresence;

std::string ToFriendlyString(PresenceStatus status);
/// The status, and the details where they tell a reader something.
std::string ToFriendlyString(const RichPresence& presence);

} // namespace game
