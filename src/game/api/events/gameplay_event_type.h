#pragma once

#include "wire/events/gameplay_event_type.h"

namespace game {

using wire::GameplayEventType;

} // namespace game
