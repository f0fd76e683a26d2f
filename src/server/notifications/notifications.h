#pragma once

#include "server/api/call.h"
#include "wire/notifications/notification_list.h"

/// Each player's running list of news. The texts are in content/notifications.json, under the type's number.
namespace server {

using wire::NotificationType;

/// Each replaces "%name" in the text, so no name may be the start of another.
using NotificationParameters = engine::OrderedMap<std::string, std::string>;

using Notification = wire::NotificationMessage;
using wire::NotificationList;

void Notify(Call& call, const std::string& player, NotificationType type, const NotificationParameters& parameters);

/// Leaves out a notification that the player has had already: following again, or liking a car again, tells once.
void NotifyOnce(Call& call, const std::string& player, NotificationType type, const NotificationParameters& parameters);

NotificationList GetMyNotifications(Call& call);

} // namespace server
