#pragma once

#include "server/api/call.h"

/// Each player's running list of news. The texts are in content/notifications.json, under the type's number.
namespace server {

enum class NotificationType {
    Welcome = 1,
    VehicleSoldToGame = 100,
    NewFollower = 400,
    ClubCreated = 700,
    ClubRequestAccepted = 701,
    ClubInviteReceived = 702,
    ClubMemberLeft = 703,
    ClubJoined = 704,
    VehicleBought = 800,
};

/// Each replaces "%name" in the text, so no name may be the start of another.
using NotificationParameters = std::map<std::string, std::string>;

struct Notification {
    int type = 0;
    NotificationParameters parameters;
    DateTime createdAt;
    std::string text;

    void Describe(Fields& fields) {
        fields("msg", text);
        fields("createdAt", createdAt);
        fields("params", parameters);
        fields("tid", type);
    }
};

struct NotificationList {
    int lastNumber = 0;                 ///< counts every one ever made
    std::vector<Notification> messages; ///< the latest, oldest first
    std::string player;

    void Describe(Fields& fields) {
        fields("lastMsgID", lastNumber);
        fields("msgs", messages);
        fields("UID", player);
    }
};

void Notify(Call& call, const std::string& player, NotificationType type, const NotificationParameters& parameters);

NotificationList GetMyNotifications(Call& call);

} // namespace server
