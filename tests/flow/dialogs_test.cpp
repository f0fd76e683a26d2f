#include "engine/async/time.h"
#include "flow/flow_test.h"
#include "game/input/idle_timeout_controller.h"
#include "game/ui/controls/quarlen_dropdown.h"
#include "game/ui/kit/kit.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/status/fps_display.h"

namespace game {
namespace {

class Dialogs : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in"});
    }
};

TEST_F(Dialogs, ClosingTwiceOrDuringTheFadeInHarmsNeitherTheCallerNorASuccessor) {
    int closings = 0;
    const auto first = UI().Open<MessageDialog>(WhenClosed([&] { ++closings; }), "First");
    first->Close();
    const auto second = UI().Open<MessageDialog>("Second");
    first->Close();
    player.RunSeconds(1);

    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(first);
    EXPECT_EQ(UI().GetOpenedDialog<MessageDialog>(), second);
    Play({"key Escape", "expect-no Second", "key Down", "expect-focus \"Visit the dealer\""});
}

TEST_F(Dialogs, AnOpenListThatGoesWithItsDialogNoLongerTakesTheBackKey) {
    const auto host = UI().Open<MessageDialog>("Host");
    QuarlenDropdown& list = kit::PartOf<QuarlenDropdown>(kit::OptionDropdown().AddTo(host->GetNode()));
    list.Init<QuarlenDropdownOption>({{"One"}, {"Two"}});
    player.RunSeconds(1);
    list.ShowDropdown();
    host->Close();
    player.RunSeconds(1);

    UI().Open<MessageDialog>("Later");
    Play({"wait 1", "key Escape", "expect-no Later"});
}

TEST_F(Dialogs, EveryPressPutsTheIdleTimeoutOff) {
    int timeouts = 0;
    Node::Create("Idle").AddComponent<IdleTimeoutController>().Init(3, [&] { ++timeouts; }, true);
    Play({"wait 2", "key Q", "wait 2", "key Q", "wait 2"});
    EXPECT_EQ(timeouts, 0);
    Play({"wait 8"});
    EXPECT_EQ(timeouts, 1);
}

TEST_F(Dialogs, TheFrameRateIsANumberFromTheStart) {
    FPSDisplay::CreateInstance();
    for (int frame = 0; frame < 90; ++frame) {
        player.RunFrames();
        ASSERT_THAT(ToLower(FPSDisplay::ins->label->GetText()), testing::Not(testing::ContainsRegex("nan|inf|-[0-9]")));
    }
    EXPECT_THAT(FPSDisplay::ins->label->GetText(), testing::HasSubstr("60"));
}

} // namespace
} // namespace game
