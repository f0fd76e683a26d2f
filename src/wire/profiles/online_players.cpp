/*
 * Gives the one time held for an online player its wire key.
 */
#include "wire/profiles/online_players.h"

namespace wire {

void PlayerActivity::Describe(Fields& fields) {
    fields("LastActive", lastActive);
}

} // namespace wire
