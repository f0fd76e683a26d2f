#include "flow/flow_test.h"
#include "game/core/storage/settings_assistant.h"

namespace game {
namespace {

using Notifications = FlowTest;

TEST_F(Notifications, ReadOnesStayReadAndAListThatNeverCameMarksNothing) {
    Play({"include sign-in", "include first-car", "click #Notifications", "wait 6.5", "click #Close"});
    const int read = SettingsAssistant::LastNotifyMessageID.Get();
    EXPECT_EQ(read, 2) << "the welcome and the new car";

    // A new run whose list never comes draws the empty one, and must not make the old news new again.
    Restart();
    Spoil([](const std::string& request) {
        return request.find("notifies/user") != request.npos ? std::optional(Server::Reply(500, "")) : std::nullopt;
    });
    ForgiveErrors();
    Play({"expect-state Garage", "click #Notifications", "wait 6.5", "click #Close"});
    ForgiveErrors();
    EXPECT_EQ(SettingsAssistant::LastNotifyMessageID.Get(), read);
}

} // namespace
} // namespace game
