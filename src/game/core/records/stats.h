#pragma once

#include "engine/base/text/enum_name.h"
#include "game/prelude.h"
#include "wire/progress/stat_id.h"

namespace game {

namespace Stats {

using wire::Stats::ID;
using wire::Stats::IsVehicleStat;
using wire::Stats::ResolveStat;

} // namespace Stats

} // namespace game
