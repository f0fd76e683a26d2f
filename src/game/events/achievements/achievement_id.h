#pragma once

#include "wire/progress/achievement_id.h"

namespace game {

using wire::AchievementID;

} // namespace game
