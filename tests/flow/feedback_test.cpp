/*
 * Sends the feedback form twice into a spoilt reply and once into a good one, and checks the form,
 * the thanks and the stored flag after each try.
 */
#include "flow/flow_test.h"
#include "game/core/storage/settings_assistant.h"

namespace game {
namespace {

using Feedback = FlowTest;

TEST_F(Feedback, AFailedSendBringsTheFormBackAndOnlyAStoredOneIsThankedFor) {
    Play({"include sign-in", "include first-car", "click #Feedback", "expect \"How do you like Curbhop?\"",
          "expect-failure disabled click Send", "drag #Graphics 150 0", "drag #Features 150 0"});
    for (const std::string& spoilt : {Server::Reply(200, "false"), Server::Reply(500, "oops")}) {
        SCOPED_TRACE(spoilt);
        Spoil([=](const std::string& request) -> std::optional<std::string> {
            // A missing text gives npos, which is never less than the position of the first line's
            // end, so this matches the route in the request line and nowhere else.
            if (request.find("feedback/report") < request.find('\r'))
                return spoilt;
            return std::nullopt;
        });
        Play({"click Send", "expect \"could not be sent\"", "click OK", "expect-no \"Thank you\"", "expect Send"});
        EXPECT_FALSE(SettingsAssistant::IsSentFeedback.Get());
    }
    Spoil({});
    Play({"wait 15", "click Send", "expect \"Thank you\"", "click Close", "expect-state Garage"});
    EXPECT_TRUE(SettingsAssistant::IsSentFeedback.Get());
    EXPECT_EQ(Requests("feedback/report HTTP").size(), 3u);
    ForgiveErrors();
}

} // namespace
} // namespace game
