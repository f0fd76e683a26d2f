#pragma once

#include "wire/notifications/notification_type.h"

namespace game {

using wire::NotificationType;

} // namespace game
