#pragma once

#include "engine/base/ordered_map.h"
#include "game/api/services.h"
#include "game/core/records/ids.h"
#include "game/social/notifications/notification_type.h"

namespace game {

struct NotificationMessage {
    std::string message;
    DateTime createdAt;
    std::optional<OrderedMap<std::string, std::string>> parameters;
    NotificationType type{};

    void Describe(Fields& fields) {
        fields("msg", message);
        fields("createdAt", createdAt);
        fields("params", parameters);
        fields("tid", type);
    }
};

struct NotificationList {
    int lastMsgID = 0;                     ///< the number of the newest
    std::vector<NotificationMessage> msgs; ///< oldest first
    UID uid;

    int MessagesCount() const { return static_cast<int>(msgs.size()); }
    /// A message has been read when its number is not above the last one read.
    int64_t NumberAt(int position) const { return std::abs(int64_t{lastMsgID} - MessagesCount()) + position + 1; }

    void Describe(Fields& fields) {
        fields("lastMsgID", lastMsgID);
        fields("msgs", msgs);
        fields("UID", uid);
    }
};

/// The text of each kind, with "%name" where a parameter goes.
struct NotificationTemplateMessages {
    DateTime lastModified;
    std::map<int, std::string> templates;

    void ApplyTo(NotificationList& list) const;

    void Describe(Fields& fields) {
        fields("lastmod", lastModified);
        fields("list", templates);
    }
};

class NotificationsService : public IApiService {
public:
    /// Once, after signing in.
    Task<> LoadMessageTemplates();
    /// Refreshes `Data` and gives it; after a failure it is unchanged.
    Task<NotificationList> GetAll();

    const NotificationList& Data() const { return data; }
    int LastMessageID() const { return data.lastMsgID; }
    int LastReadNotifyID() const;
    void SetLastReadNotifyID(int id);

private:
    NotificationList data;
    NotificationTemplateMessages templateMessages;
};

} // namespace game
