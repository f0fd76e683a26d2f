#pragma once

#include "engine/base/ordered_map.h"
#include "game/api/services.h"
#include "game/core/records/ids.h"
#include "game/social/notifications/notification_type.h"
#include "wire/notifications/notification_list.h"

namespace game {

using wire::NotificationList;
using wire::NotificationMessage;

struct NotificationTemplateMessages : wire::NotificationTexts {
    void ApplyTo(NotificationList& list) const;
};

class NotificationsService : public IApiService {
public:
    /// Once, after signing in.
    Task<> LoadMessageTemplates();
    /// Refreshes `Data` and gives it; after a failure it is unchanged.
    Task<NotificationList> GetAll();

    const NotificationList& Data() const { return data; }
    /// Whether `Data` is a list that the server has sent, rather than the empty one from before.
    bool HasReceived() const { return received; }
    int LastMessageID() const { return data.lastMsgID; }
    int LastReadNotifyID() const;
    void SetLastReadNotifyID(int id);

private:
    NotificationList data;
    bool received = false;
    NotificationTemplateMessages templateMessages;
};

} // namespace game
