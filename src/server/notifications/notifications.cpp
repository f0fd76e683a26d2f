/*
 * Stores each player's news as numbered rows of type and parameters, and makes the text only when
 * the list is read. Notify adds a row and trims the oldest, and NotifyOnce looks for an equal row
 * before it calls Notify. Because GetMyNotifications takes the wording from the catalogue, a
 * changed text shows in older notifications too.
 */
#include "server/notifications/notifications.h"

#include "server/catalogue/catalogue.h"

namespace server {
namespace {

constexpr int notificationsKept = 100; // for each player

// Trimming removes the lowest numbers and leaves the highest, so numbers keep rising.
int LastNumber(Call& call, const std::string& player) {
    return call.db.One<int>("SELECT max(number) FROM notifications WHERE player = ?", player);
}

// A type without an entry in the catalogue gives an empty text. With the parameter "nick" set to
// "Ann", "%nick" becomes "Ann".
std::string TextOf(const Catalogue& catalogue, const Notification& notification) {
    const auto found = catalogue.notificationTexts.find(static_cast<int>(notification.type));
    std::string text = found == catalogue.notificationTexts.end() ? "" : found->second;
    for (const auto& [name, value] : notification.parameters.value_or(NotificationParameters()))
        text = engine::ReplaceAll(text, '%' + name, value);
    return text;
}

} // namespace

void Notify(Call& call, const std::string& player, NotificationType type, const NotificationParameters& parameters) {
    const int number = LastNumber(call, player) + 1;
    call.db.Run("INSERT INTO notifications VALUES (?, ?, ?, ?, ?)", player, number, type, parameters, call.now);
    // Number 101 deletes number 1 and leaves 2 to 101, which are 100.
    call.db.Run("DELETE FROM notifications WHERE player = ? AND number <= ?", player, number - notificationsKept);
}

void NotifyOnce(Call& call, const std::string& player, NotificationType type,
                const NotificationParameters& parameters) {
    // Only rows still kept are compared, so a notification that has been trimmed away can be told
    // again.
    if (!call.db.One<int>("SELECT count(*) FROM notifications WHERE player = ? AND kind = ? AND parameters = ?", player,
                          type, parameters))
        Notify(call, player, type, parameters);
}

NotificationList GetMyNotifications(Call& call) {
    struct Stored {
        NotificationType type{};
        NotificationParameters parameters;
        DateTime createdAt;
    };
    std::vector<Notification> messages;
    for (Stored& stored : call.db.All<Stored>(
             "SELECT kind, parameters, made_at FROM notifications WHERE player = ? ORDER BY number", call.player)) {
        Notification& message = messages.emplace_back();
        message.type = stored.type;
        message.parameters = std::move(stored.parameters);
        message.createdAt = stored.createdAt;
        // TextOf reads the type and the parameters from the message, so both must be set before
        // this.
        message.message = TextOf(call.catalogue, message);
    }
    return {LastNumber(call, call.player), std::move(messages), call.player};
}

} // namespace server
