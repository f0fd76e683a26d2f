/*
 * Feeds key, button, stick and pointer reports into Input and checks what the actions and gestures
 * make of them. The fixture loads a small action map, subscribes a note to the three phases of
 * each action and enables the map. Tests then report input and compare the collected notes, which
 * Heard empties each time. BeginFrame separates frames, which matters for gestures and for
 * controls already held when a map is enabled.
 */
#include "engine/base/json/json.h"
#include "engine/input/actions/input_action_asset.h"
#include "engine/input/actions/rebinding.h"
#include "engine/input/input.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing;
using namespace testing_support;

// Horn is bound to either shift key, and Steer to a pair of keys and to a stick scaled by 3, so
// the value heard tells which of them was used. Cancel matches whatever control a device marks for
// cancelling, which on the keyboard is escape, the same key as Pause.
constexpr std::string_view assetText = R"json({"maps": [{"name": "Drive",
    "actions": [{"name": "Pause"}, {"name": "Cancel"}, {"name": "Horn", "expectedControlType": "Button"},
                {"name": "Gas", "type": "Value", "initialStateCheck": true}, {"name": "Steer", "type": "PassThrough"}],
    "bindings": [
        {"id": "pause", "action": "Pause", "path": "<Keyboard>/escape"},
        {"id": "cancel", "action": "Cancel", "path": "*/{Cancel}"},
        {"id": "horn", "action": "Horn", "path": "<Keyboard>/shift"},
        {"id": "gas", "action": "Gas", "path": "<Gamepad>/rightTrigger"},
        {"id": "keys", "action": "Steer", "path": "2DVector", "isComposite": true},
        {"id": "left", "action": "Steer", "name": "left", "path": "<Keyboard>/a", "isPartOfComposite": true},
        {"id": "right", "action": "Steer", "name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true},
        {"id": "stick", "action": "Steer", "path": "<Gamepad>/leftStick", "processors": "ScaleVector2(x=3,y=3)"}]}]})json";

class Inputs : public SceneTest {
protected:
    Inputs() {
        // The listeners are attached before the map is enabled, so no phase can be missed.
        for (const Ref<InputAction>& action : asset.Actions()) {
            action->onStarted.Subscribe(Note("started"));
            action->onPerformed.Subscribe(Note("performed"));
            action->onCanceled.Subscribe(Note("canceled"));
        }
        asset.Enable();
    }

    // The value is read when the phase is reported, not later, so a note shows what the listener
    // itself would have seen.
    Callback<const InputAction&> Note(std::string phase) {
        return [this, phase](const InputAction& action) {
            heard.push_back(fmt::format("{} {} {:.1f}", action.name, phase, action.ReadFloat()));
        };
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    InputDevice& PlugIn() { return input.AddDevice(DeviceKind::Gamepad, "Pad", std::string(symbolPadLayout)); }

    Input input;
    InputActionAsset asset{assetText};
    std::vector<std::string> heard;
};

TEST_F(Inputs, EachKindOfActionHasItsOwnPhases) {
    input.ReportKey("leftShift", true);
    // The horn is already held, so the second shift adds nothing, and letting go of the first does
    // not cancel it. Only the last release does.
    input.ReportKey("rightShift", true);
    input.ReportKey("leftShift", false);
    input.ReportKey("rightShift", false);
    EXPECT_THAT(Heard(), ElementsAre("Horn started 1.0", "Horn performed 1.0", "Horn canceled 0.0"));

    const InputDevice& pad = PlugIn();
    // A value action performs at the first pull and again at each change, then cancels at zero.
    for (const float pull : {0.2f, 0.7f, 0.0f})
        input.ReportButton(pad, "rightTrigger", pull);
    EXPECT_THAT(Heard(), ElementsAre("Gas started 0.2", "Gas performed 0.2", "Gas performed 0.7", "Gas canceled 0.0"));

    input.ReportStick(pad, "leftStick", {0.1f, 0}); // within the dead zone
    input.ReportStick(pad, "leftStick", {1, 0});
    // The key takes over from the stick although its -1 is smaller than the stick's 3. The two
    // releases that follow produce a single note of 0.0.
    input.ReportKey("a", true);
    input.ReportStick(pad, "leftStick", {});
    input.ReportKey("a", false);
    EXPECT_THAT(Heard(), ElementsAre("Steer performed 3.0", "Steer performed -1.0", "Steer performed 0.0"));
}

TEST_F(Inputs, CancelIsHeardBeforePause) {
    // Pause stands first in the map, but Cancel must be heard first. Each action gives two notes,
    // started and performed.
    input.ReportKey("escape", true);
    EXPECT_THAT(Heard(),
                ElementsAre(StartsWith("Cancel"), StartsWith("Cancel"), StartsWith("Pause"), StartsWith("Pause")));
}

TEST_F(Inputs, DisablingOrUnpluggingCancelsWhatIsHeld) {
    const InputDevice& pad = PlugIn();
    input.ReportButton(pad, "rightTrigger", 1);
    input.ReportKey("leftShift", true);
    Heard();
    asset.Disable();
    EXPECT_THAT(Heard(), UnorderedElementsAre("Horn canceled 0.0", "Gas canceled 0.0"));

    asset.Enable();
    // The trigger is still held, and Gas asks for an initial state check, so it starts again
    // without a new report. Horn does not ask for one, and its held key stays silent.
    input.BeginFrame();
    input.RemoveDevice(pad);
    EXPECT_THAT(Heard(), ElementsAre("Gas started 1.0", "Gas performed 1.0", "Gas canceled 0.0"));
}

TEST_F(Inputs, RebindingTakesAFreshPressAndIsSavedByBindingId) {
    const InputDevice& pad = PlugIn();
    // The stick is pushed before rebinding starts. Moving it on to 0.9 later is therefore no fresh
    // press, and the button is taken instead.
    input.ReportStick(pad, "rightStick", {0.8f, 0});
    const InputActionAsset edited(assetText);
    InputAction& horn = edited["Drive"]["Horn"];
    const auto rebinding = std::make_shared<Rebinding>(horn, 0);

    rebinding->Start();
    // Escape gives up the rebinding, so there is nothing to save.
    input.ReportKey("escape", true);
    EXPECT_EQ(edited.SaveOverrides(), "");

    rebinding->Start();
    input.ReportStick(pad, "rightStick", {0.9f, 0});
    input.ReportButton(pad, "buttonEast", 1);
    EXPECT_EQ(horn.DisplayBinding(0).text, "Circle");
    EXPECT_EQ(asset["Drive"]["Horn"].DisplayBinding(0).text, "Shift");
    // The map of the fixture is enabled and binds escape, yet it hears nothing of the presses made
    // while rebinding.
    EXPECT_THAT(Heard(), IsEmpty());

    asset.LoadOverrides(edited.SaveOverrides());
    // A text that cannot be read throws and leaves the overrides just loaded in place, as the horn
    // below shows.
    EXPECT_THROW(asset.LoadOverrides("{"), JsonError);
    // The button is still down from the rebinding and must be let go before it can count as a
    // press.
    input.ReportButton(pad, "buttonEast", 0);
    input.ReportButton(pad, "buttonEast", 1);
    EXPECT_THAT(Heard(), Contains("Horn performed 1.0"));
}

TEST_F(Inputs, FingersAndTheMouseMakeTheSameGestures) {
    using enum PointerInput::Kind;
    const Touches& touches = input.GetTouches();
    input.ReportPointer({Down, 0, {100, 100}});
    input.ReportPointer({Down, 1, {200, 100}});
    input.BeginFrame();
    // The fingers were 100 apart and level with each other. Now they are 150 apart and one above
    // the other, which makes a pinch of 50 and a twist of 90 degrees since the frame began.
    input.ReportPointer({Move, 1, {100, 250}});
    EXPECT_FLOAT_EQ(touches.Pinch(), 50);
    EXPECT_FLOAT_EQ(touches.Twist(), 90);
    input.ReportPointer({Up, 0, {100, 100}});
    input.ReportPointer({Up, 1, {100, 250}});

    input.BeginFrame();
    input.ReportPointer({Down, pointer_id::leftMouse, {10, 10}});
    input.ReportPointer({Up, pointer_id::leftMouse, {15, 10}});
    input.ReportPointer({Wheel, pointer_id::leftMouse, {15, 10}, {0, 1}});
    // Press and release fall in the same frame. The touch still shows as begun, and ends only in
    // the next frame, so a quick click is seen in both phases.
    EXPECT_EQ(touches.Primary()->phase, TouchPhase::Began);
    EXPECT_THAT(touches.Drag(), IsNear(Vec2(5, 0)));
    EXPECT_GT(touches.Pinch(), 0);

    input.BeginFrame();
    input.ReportKey("leftCtrl", true);
    // With control held, the wheel twists and no longer pinches.
    input.ReportPointer({Wheel, pointer_id::leftMouse, {15, 10}, {0, 1}});
    EXPECT_EQ(touches.Primary()->phase, TouchPhase::Ended);
    EXPECT_EQ(touches.Pinch(), 0);
    EXPECT_GT(touches.Twist(), 0);
}

} // namespace
} // namespace engine
