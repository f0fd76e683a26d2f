#pragma once

#include "engine/base/text/enum_name.h"
#include "game/prelude.h"
#include "wire/progress/stat_id.h"

namespace game {

namespace Stats {

using wire::Stats::ID;

/// Such as "Vehicle.DrivenDistance". An error for a number that is no stat.
std::string Label(ID id);

} // namespace Stats

} // namespace game
