#pragma once

#include "game/prelude.h"
#include "wire/progress/stat_sheet.h"

namespace game {

using wire::StatParams;

} // namespace game
