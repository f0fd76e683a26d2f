/*
 * Names the keys of the news list, its messages and the texts they are made from.
 */
#include "wire/notifications/notification_list.h"

namespace wire {

void NotificationMessage::Describe(Fields& fields) {
    fields("msg", message);
    fields("createdAt", createdAt);
    fields("params", parameters);
    // The key is "tid"; NotificationTexts holds its templates by int.
    fields("tid", type);
}

void NotificationList::Describe(Fields& fields) {
    fields("lastMsgID", lastMsgID);
    fields("msgs", msgs);
    fields("UID", uid);
}

void NotificationTexts::Describe(Fields& fields) {
    fields("lastmod", lastModified);
    fields("list", templates);
}

} // namespace wire
