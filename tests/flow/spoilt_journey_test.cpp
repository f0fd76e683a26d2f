#include "driver/screen.h"
#include "flow/flow_test.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/ui/pop_ups/message_dialogs.h"

namespace game {
namespace {

/// The path a request asks for, without its query.
std::string PathOf(const std::string& request) {
    const size_t start = request.find(' ') + 1;
    return request.substr(start, request.find_first_of(" ?", start) - start);
}

/// Why the player could not go on from here: a loading that is still open, or nothing to press.
std::optional<std::string> Stranded() {
    if (UI().GetOpenedDialog<LoadingDialog>())
        return "the loading screen is still open";
    if (UI().GetOpenedDialog<LoadingPopUpDialog>())
        return "a request still holds the screen";
    if (std::ranges::none_of(driver::Controls(), [](const Ref<UiRect>& c) { return !driver::Obstacle(*c); }))
        return "nothing can be pressed";
    return std::nullopt;
}

class SpoiltJourney : public FlowTest, public testing::WithParamInterface<int> {
protected:
    void PlayTheFirstJourney() { Play({"include sign-in", "include first-car", "include city"}); }
};

// The paths are those the journey asks for today, so that a request added to it is covered without a word here.
TEST_P(SpoiltJourney, NeverStrandsThePlayerWhicheverRequestFails) {
    const std::string replies[] = {"", Server::Reply(500, "oops"), Server::Reply(200, "<html>{")};
    PlayTheFirstJourney();
    std::set<std::string> paths;
    for (const std::string& request : Requests(""))
        paths.insert(PathOf(request));
    ASSERT_GT(paths.size(), 10u);

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto hit = std::make_shared<std::atomic<bool>>();
        Spoil([=, reply = replies[GetParam()]](const std::string& request) -> std::optional<std::string> {
            if (PathOf(request) == path && !hit->exchange(true))
                return reply;
            return std::nullopt;
        });
        StartAfresh();
        try {
            PlayTheFirstJourney();
        } catch (const Error& error) {
            // Where the journey can't go on, such as a purchase that failed, it may stop, but not on a dead screen.
            SCOPED_TRACE(error.what());
            EXPECT_NO_THROW(player.WaitOut(&Stranded));
        }
        EXPECT_TRUE(*hit);
    }
    ForgiveErrors();
}

INSTANTIATE_TEST_SUITE_P(SilenceErrorAndGarbage, SpoiltJourney, testing::Range(0, 3));

} // namespace
} // namespace game
