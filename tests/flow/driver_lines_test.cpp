#include "flow/flow_test.h"

namespace game {
namespace {

using Device = driver::Driver::Device;

class DriverLines : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in", "include first-car", "expect-focus Drive"});
    }
};

// The garage is left and entered again by the confirm and back of the run's device, even though the arrows were
// pressed last; with no device given, they go by what was pressed last.
TEST_F(DriverLines, ConfirmAndBackPressTheButtonsOfTheRunsDevice) {
    const struct {
        Device device;
        std::string lastPress;
        bool byPad;
    } runs[] = {
        {Device::Gamepad, "key Left", true},
        {Device::Keyboard, "pad dpleft", false},
        {Device::Either, "pad dpleft", true},
        {Device::Either, "key Left", false},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.lastPress);
        player.device = run.device;
        Play({"focus Tuning", run.lastPress.c_str(), "focus Tuning", "confirm", "expect-state Tuning"});
        EXPECT_EQ(player.devices.DrivesByPad(), run.byPad);
        Play({"wait 0.5", "back", "expect-state Garage"});
        EXPECT_EQ(player.devices.DrivesByPad(), run.byPad);
    }
}

TEST_F(DriverLines, TheLinesOfOneDevicePlayOnlyInItsRun) {
    player.device = Device::Keyboard;
    Play({"gamepad expect \"No such text\"", "keyboard expect Tuning"});
    EXPECT_THAT([&] { Play({"keyboard expect \"No such text\""}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("it is not on the screen")));

    player.device = Device::Either;
    EXPECT_THAT([&] { Play({"keyboard expect Tuning"}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("played by each device in turn")));
}

} // namespace
} // namespace game
