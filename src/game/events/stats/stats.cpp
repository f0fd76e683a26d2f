/*
 * Makes a counter's label from its enumerator name by putting a point after the group prefix.
 */
#include "game/events/stats/stats.h"

#include "engine/base/errors.h"

namespace game {

std::string Stats::Label(ID id) {
    if (!IsEnumerator(id))
        throw Error("Invalid stat ID");
    std::string name = EnumName(id);
    const std::string_view group = name.starts_with("Vehicle") ? "Vehicle" : "Player";
    return name.insert(group.size(), ".");
}

} // namespace game
