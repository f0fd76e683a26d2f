/*
 * Checks how keyboard, gamepad, touch and tilt arrive as the hub's values and events, and what
 * makes held controls let go. The parameterised tests repeat the same input in the none, UI and
 * gameplay states and multiply the expected values by the state's flags, so a control that is off
 * must read 0. The others stay in gameplay unless they change it themselves, and cover lost focus,
 * an unplugged pad, pausing, repeated setup, holding and damaged stored bindings.
 */
#include "game/core/storage/settings_assistant.h"
#include "game/input/controls_fixture.h"
#include "game/input/screens/elements/driving_controls.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Hub : public ControlsFixture {
protected:
    /// Steering, throttle, brake, handbrake and nitro.
    std::array<float, 5> Driving() const {
        // Nitro is a bool and is cast so that one matcher can compare the five values.
        return {hub->GetSteerInput(), hub->GetThrottleInput(), hub->GetBrakeReverseInput(), hub->GetHandbrakeInput(),
                static_cast<float>(hub->isActiveNitro)};
    }

    void ShowDrivingControls() {
        Show(kit::SteeringArrows());
        Show(kit::Pedals());
    }
};

// The two flags differ in the UI state: there the keyboard and pad no longer drive, while touch
// controls, hops and lifts still work.
struct StateCase {
    const char* name;
    void (InputStateMashine::*change)();
    bool drives;
    bool listens; ///< to anything at all
};

class HubInState : public Hub, public testing::WithParamInterface<StateCase> {
protected:
    void SetUp() override {
        // The base set-up starts the machine in gameplay, so the change to the tested state has to
        // come after it.
        Hub::SetUp();
        (*machine.*GetParam().change)();
    }

    static Lines If(bool live, Lines lines) { return live ? lines : Lines(); }

    // Reading the parameter in a member initializer works because gtest sets it before it
    // constructs the fixture.
    const bool drives = GetParam().drives;
    const bool listens = GetParam().listens;
};

TEST_P(HubInState, HearsTheKeyboard) {
    for (const char* key : {"A", "W", "S", "Space", "X"})
        Key(key, true);
    // The flag counts as 0 or 1: in gameplay the keys give -1, 1, -1, 1, 1, and in the other two
    // states five zeros.
    EXPECT_THAT(Driving(), ElementsAre(-drives, drives, -drives, drives, drives));
    EXPECT_EQ(hub->camRotateIncline, listens);
    for (const char* key : {"A", "W", "S", "Space", "X"})
        Key(key, false);
    EXPECT_THAT(Driving(), testing::Each(0));

    Listen(hub->OnGearUp, "gear up");
    Listen(hub->OnGameplayPause, "pause");
    // The gear changes on release: nothing may be heard while the key is down, and "gear up" then
    // comes ahead of the pause.
    Key("Left Shift", true);
    EXPECT_THAT(Heard(), IsEmpty());
    Key("Left Shift", false);
    Tap("Escape");
    EXPECT_EQ(Heard(), If(drives, {"gear up", "pause"}));

    Listen(hub->OnFrontLeftHop, "front left");
    Listen(hub->OnRearLeftHop, "rear left");
    Listen(hub->OnHopButtonPressed, "move");
    Listen(hub->OnUIHorizontalNext, "next");
    Tap("Keypad 4");
    // Held for six frames, one in Key and five after it, yet a single "next" is expected, so
    // holding does not repeat the step this soon.
    Key("Right", true);
    RunFrames(5);
    EXPECT_EQ(Heard(), If(listens, {"front left", "rear left", "move HOP_LEFT", "next"}));
    EXPECT_EQ(hub->GetLastUsedDevice()->kind, DeviceKind::Keyboard);
}

TEST_P(HubInState, HearsTheGamepad) {
    Pad("leftx", 1);
    Pad("righttrigger", 1);
    Pad("lefttrigger", 1);
    Pad("x", 1);
    Pad("a", 1);
    Pad("rightx", 1);
    EXPECT_THAT(Driving(), ElementsAre(drives, drives, -drives, drives, drives));
    // A full rightx is expected as 3 in the second component, in the UI state as well as in
    // gameplay.
    EXPECT_EQ(hub->GetCameraRotateInput(), Vec2(0, 3 * listens));

    Listen(hub->OnFrontBlow, "front blow");
    Listen(hub->OnBackBlow, "back blow");
    Listen(hub->OnBackLift, "back lift");
    // The stick was left at full steer above and is centred first, so that the following events
    // come from its vertical axis.
    Pad("leftx", 0);
    Pad("leftshoulder", 1);
    Pad("rightshoulder", 1);
    Pad("lefty", -1);
    EXPECT_EQ(Heard(), If(listens, {"back lift LEFT 1", "back lift RIGHT 1"}));
    // The shoulders are still held. With leftstick added and the axis at its other end, both ends
    // of the car get a blow instead of the back getting two lifts.
    Pad("leftstick", 1);
    Pad("lefty", 1);
    EXPECT_EQ(Heard(), If(listens, {"front blow TWO -1", "back blow TWO -1"}));
    EXPECT_EQ(hub->GetLastUsedDevice()->kind, DeviceKind::Gamepad);
}

TEST_P(HubInState, HearsTwoFingersAtOnce) {
    ShowDrivingControls();
    Touch(7, Finger::Down, At("SteerLeft"));
    Touch(8, Finger::Down, At("Throttle"));
    // Touch is measured against listens, not drives, so the on-screen pedals act in the UI state
    // too.
    EXPECT_THAT(Driving(), ElementsAre(-listens, listens, 0, 0, 0));
    // Finger 7 lifts over the pedal that finger 8 is holding. The arrow must let go and the pedal
    // must not, since a release belongs to the control where that finger went down.
    Touch(7, Finger::Up, At("Throttle"));
    EXPECT_THAT(Driving(), ElementsAre(0, listens, 0, 0, 0));
    Touch(8, Finger::Up, At("Throttle"));
    EXPECT_THAT(Driving(), testing::Each(0));
}

// The case names become test name suffixes, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, HubInState,
                         testing::Values(StateCase{"None", &InputStateMashine::Change<InputStateNone>, false, false},
                                         StateCase{"UI", &InputStateMashine::Change<InputStateUI>, false, true},
                                         StateCase{"Gameplay", &InputStateMashine::Change<InputStateGameplay>, true,
                                                   true}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Hub, LosingTheFocusLetsGoOfEverything) {
    ShowDrivingControls();
    // Keyboard, pad, finger and mouse each hold something, so the five values are nonzero together
    // before the focus goes.
    Key("W", true);
    Key("Left Alt", true);
    Pad("x", 1);
    Touch(1, Finger::Down, At("SteerRight"));
    Mouse(At("Brake"), true);
    ASSERT_THAT(Driving(), ElementsAre(1, 1, -1, 1, 1));

    devices.LoseFocus();
    RunFrames();
    EXPECT_THAT(Driving(), testing::Each(0));
}

TEST_F(Hub, UnpluggingThePadLetsGoOfItsControls) {
    for (const char* control : {"leftx", "righttrigger", "lefttrigger", "x", "a", "rightx"})
        Pad(control, 1);
    ASSERT_THAT(Driving(), ElementsAre(1, 1, -1, 1, 1));

    devices.UnplugPad();
    RunFrames();
    EXPECT_THAT(Driving(), testing::Each(0));
    EXPECT_FALSE(hub->IsCameraRotate());
}

TEST_F(Hub, PausingLetsGoOfHeldKeysWithoutGivingTheirCommands) {
    Listen(hub->OnChangeCamera, "camera");
    Key("W", true);
    Key("D", true);
    Key("C", true);

    // No frame runs between the change and the checks, so Change itself has to clear the values. C
    // is still down at that point, and letting go of it this way must not count as a release that
    // switches the camera.
    machine->Change<InputStateUI>();
    EXPECT_THAT(Driving(), testing::Each(0));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Hub, NothingIsDoubledBySettingUpAgain) {
    // Binding the same actions twice must replace the first binding; otherwise one tap of H would
    // be heard as two horns.
    hub->InitActions(machine->inputActions);
    // A second hub does not stay: its reference reads false afterwards and ins still names the
    // first.
    const Ref second = Node::Create("Second hub").AddComponent<MainInputManager>();
    Listen(hub->OnEnableHornSound, "horn");

    Tap("H");
    EXPECT_THAT(Heard(), ElementsAre("horn"));
    EXPECT_FALSE(second);
    EXPECT_EQ(MainInputManager::ins, hub);
}

TEST_F(Hub, TiltSteersOnlyOnceItIsChosen) {
    devices.Tilt({0.25f, 0, 0});
    RunFrames();
    EXPECT_EQ(hub->GetAccelerometerSteerInput(), 0);

    SettingsAssistant::SteerType.Set(static_cast<int>(SteeringType::ACCELEROMETER));
    hub->ChangeControlType();
    // The tilt of 0.25 from above times this 2 gives the 0.5 expected below.
    hub->accelerometerSensetivity = 2;
    RunFrames();
    EXPECT_FLOAT_EQ(hub->GetAccelerometerSteerInput(), 0.5f);
}

TEST_F(Hub, SubmitCountsAsHeldAfterFourSeconds) {
    Listen(hub->OnGameplaySubmitDown, "down");
    Listen(hub->OnGameplaySubmitAfterHold, "held");
    Key("Return", true);
    // Stops just short of the four seconds; the next 0.2 carries the hold to about 4.1. Contains
    // allows "held" to come more than once, and the release must add nothing.
    RunSeconds(3.9);
    EXPECT_THAT(Heard(), ElementsAre("down"));
    RunSeconds(0.2);
    EXPECT_THAT(Heard(), testing::Contains("held"));
    Key("Return", false);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Hub, DamagedStoredBindingsFallBackToTheDefaults) {
    // Text that breaks off, JSON that is an array instead of an object, and an id that is a
    // number.
    for (const char* damaged : {"{\"bindings\": [{\"id\"", "[1, 2]", "{\"bindings\": [{\"id\": 5}]}"}) {
        StoredSettings::Get().SetString("rebinds", damaged);
        // The data folder stays the same, so the new run meets the damaged text while it sets up
        // its bindings.
        Restart();
        Key("W", true);
        EXPECT_EQ(hub->GetThrottleInput(), 1) << damaged;
    }
}

} // namespace
} // namespace game
