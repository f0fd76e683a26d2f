#pragma once

#include "engine/base/ordered_map.h"
#include "wire/ids.h"
#include "wire/notifications/notification_type.h"

namespace wire {

/// One piece of news. Its text is that of its type, with each "%name" replaced by the parameter of that name.
struct NotificationMessage {
    std::string message;
    DateTime createdAt;
    std::optional<engine::OrderedMap<std::string, std::string>> parameters;
    NotificationType type{};

    void Describe(Fields& fields);
};

/// A player's running list of news: the answer of "notifies/user".
struct NotificationList {
    int lastMsgID = 0;                     ///< the number of the newest, counting every one ever made
    std::vector<NotificationMessage> msgs; ///< the latest, oldest first
    UID uid;

    int MessagesCount() const { return static_cast<int>(msgs.size()); }
    /// A message has been read when its number is not above the last one read.
    int64_t NumberAt(int position) const { return std::abs(int64_t{lastMsgID} - MessagesCount()) + position + 1; }

    void Describe(Fields& fields);
};

/// The name under which "game/data" answers with the texts of the notifications.
inline constexpr char notificationTextsName[] = "notifications";

/// The text of each type of notification, with "%name" where a parameter goes.
struct NotificationTexts {
    DateTime lastModified;
    std::map<int, std::string> templates;

    void Describe(Fields& fields);
};

} // namespace wire
