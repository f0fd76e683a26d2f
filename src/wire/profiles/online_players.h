#pragma once

#include "engine/base/ordered_map.h"
#include "wire/ids.h"

namespace wire {

/// When a player who is online was last heard of.
struct PlayerActivity {
    DateTime lastActive;

    void Describe(Fields& fields);
};

/// Everybody online but the caller, by nickname: the answer of "players/online".
using OnlinePlayers = engine::OrderedMap<UID, PlayerActivity>;

} // namespace wire
