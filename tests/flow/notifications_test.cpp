/*
 * Scripts the game through its own screens and then looks at two things: the stored id of the last
 * message read, and the badge on the open dialog. Opening and closing the list is what moves the
 * stored id, so both tests do that first to start from a known 2.
 */
#include "engine/ui/graphics/ui_text.h"
#include "flow/flow_test.h"
#include "game/core/storage/settings_assistant.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/social/notifications/screens/notifications_center.h"

namespace game {
namespace {

using Notifications = FlowTest;

TEST_F(Notifications, ReadOnesStayReadAndAListThatNeverCameMarksNothing) {
    Play({"include sign-in", "include first-car", "click #Notifications", "wait 6.5", "click #Close"});
    const int read = SettingsAssistant::LastNotifyMessageID.Get();
    EXPECT_EQ(read, 2) << "the welcome and the new car";

    // A new run whose list never comes draws the empty one, and must not make the old news new again.
    Restart();
    // A spoiler answers the request itself when it returns a reply; nullopt lets the request go on
    // to the server. Here only the list of news fails.
    Spoil([](const std::string& request) {
        return request.find("notifies/user") != request.npos ? std::optional(Server::Reply(500, "")) : std::nullopt;
    });
    ForgiveErrors();
    Play({"expect-state Garage", "click #Notifications", "wait 6.5", "click #Close"});
    ForgiveErrors();
    EXPECT_EQ(SettingsAssistant::LastNotifyMessageID.Get(), read);
}

TEST_F(Notifications, NewsShowsOnTheBadgeOfTheScreenThatIsOpenAndStaysUnreadUntilSeen) {
    Play({"include sign-in", "include first-car", "click #Notifications", "wait 6.5", "click #Close"});
    const auto badge = UI().GetOpenedDialog<GarageDialog>()->GetNode().GetComponentInChildren<NotificationIconWidget>();
    ASSERT_TRUE(badge);
    Play({"wait 3"});
    // Asserted, because a badge already lit would make the check after the insert prove nothing.
    ASSERT_FALSE(badge->NotificationIcon->IsActive()) << "all of it was read";

    // A club's invitation comes while the player stays in the garage.
    ServerDatabase().Run("INSERT INTO notifications VALUES (?, 3, 702, ?, ?)", CurrentPlayerProvider::uid.ToString(),
                         R"({"nick":"Ann","club":"Hop.Yard"})", DateTime::UtcNow());
    // Nothing is clicked in these ten seconds, so the game has to find the new row by itself. The
    // stored id stays 2 meanwhile, which leaves one message to count.
    Play({"wait 10"});
    EXPECT_TRUE(badge->NotificationIcon->IsActive());
    EXPECT_EQ(badge->notifyCount->GetText(), "1");
    EXPECT_EQ(SettingsAssistant::LastNotifyMessageID.Get(), 2) << "nobody has read it yet";
    Play({"click #Notifications", "expect Hop.Yard"});
}

} // namespace
} // namespace game
