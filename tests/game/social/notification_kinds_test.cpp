/*
 * Checks that the game's content covers the club notifications: each listed type needs one icon
 * entry under its name and one text, and every icon in the list must be known to the theme.
 */
#include "engine/base/json/content.h"
#include "engine/base/text/enum_name.h"
#include "game/social/notifications/screens/notifications_center.h"
#include "game/ui/theme/theme.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(NotificationKinds, EachClubNewsHasATextAndAnIconOfItsOwnAndEveryIconIsInTheFont) {
    const NotificationIconsList& list = NotificationIconsList::Get();
    for (const auto& named : list.icons)
        EXPECT_TRUE(theme::IconNamed(named.icon)) << named.name << ": " << named.icon;

    const auto texts = ReadContent<std::map<std::string, std::string>>("notifications.json");
    using enum NotificationType;
    for (const NotificationType type :
         {CLUB_CREATED, CLUB_JOIN_YOUR_REQUEST_ACCEPTED, CLUB_INVITED_RECEIVED, CLUB_MEMBER_LEFT, CLUB_JOINED,
          CLUB_YOU_WERE_KICKED, CLUB_ROLE_CHANGED, CLUB_DISSOLVED, CLUB_JOIN_REQUEST_RECEIVED}) {
        const std::string name(EnumName(type));
        // Exactly one, so a missing entry and a doubled one both fail.
        EXPECT_EQ(std::ranges::count(list.icons, name, &NotificationIconsList::NamedIcon::name), 1) << name;
        // The texts are keyed by the type's number written as a string, so renumbering the enum
        // would part them from their types.
        EXPECT_TRUE(texts.contains(std::to_string(static_cast<int>(type)))) << name;
    }
}

} // namespace
} // namespace game
