#pragma once

#include "wire/events/event_session.h"

namespace game {

using wire::GameplayEventType;

} // namespace game
