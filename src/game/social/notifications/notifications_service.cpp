/*
 * Fetches the player's notifications and words them from templates. LoadMessageTemplates has to
 * finish before GetAll, which applies the templates to each list it receives.
 */
#include "game/social/notifications/notifications_service.h"

#include "game/core/storage/settings_assistant.h"

namespace game {

void NotificationTemplateMessages::ApplyTo(NotificationList& list) const {
    for (NotificationMessage& notification : list.msgs) {
        const auto text = templates.find(static_cast<int>(notification.type));
        if (text != templates.end() && notification.parameters) {
            notification.message = text->second;
            // A template "%name won %sum" with name = Ann and sum = 50 becomes "Ann won 50".
            for (const auto& [name, value] : *notification.parameters)
                notification.message = ReplaceAll(notification.message, "%" + name, value);
        } else if (notification.message.empty()) {
            notification.message = "Message is not supported now, or you need update the Game";
        }
    }
}

Task<> NotificationsService::LoadMessageTemplates() {
    templateMessages =
        co_await client->SendAsync<NotificationTemplateMessages>("game/data", std::string(wire::notificationTextsName));
}

Task<NotificationList> NotificationsService::GetAll() {
    if (auto list = co_await client->GetAsync<std::optional<NotificationList>>("notifies/user")) {
        // Worded before it is stored, so `Data` holds finished texts. An empty answer skips this
        // block and the previous list is returned.
        templateMessages.ApplyTo(*list);
        data = std::move(*list);
        received = true;
    }
    co_return data;
}

int NotificationsService::LastReadNotifyID() const {
    return SettingsAssistant::LastNotifyMessageID.Get();
}

void NotificationsService::SetLastReadNotifyID(int id) {
    SettingsAssistant::LastNotifyMessageID.Set(id);
}

} // namespace game
