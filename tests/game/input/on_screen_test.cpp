/*
 * Shows on-screen controls on the fixture's canvas, works them with fingers, mouse, keys and pad,
 * and checks what reaches the hub, the events or the control itself. Places are looked up by node
 * name once Show has run a frame, so they are real pixels of the laid-out canvas. Much of the
 * arithmetic counts frames: an input helper runs one frame itself, and RunFrames or RunSeconds
 * adds to it.
 */
#include "game/input/controls_fixture.h"
#include "game/input/hints/ui_action_button_hint_hold_bar.h"
#include "game/input/on_screen/hide_canvas_animator.h"
#include "game/input/on_screen/sticks/touch_joystick_photo_cam.h"
#include "game/input/on_screen/sticks/value_on_screen_stick.h"
#include "game/input/radial/radial_menu.h"
#include "game/input/screens/elements/driving_controls.h"
#include "game/input/screens/elements/hint_elements.h"
#include "game/input/screens/elements/hydraulics_controls.h"
#include "game/input/screens/elements/radial_element.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using OnScreen = ControlsFixture;

TEST_F(OnScreen, AControlThatGoesAwayWhileHeldLetsGo) {
    const auto held = [&] {
        return std::array<float, 6>{hub->TouchSteering(),     hub->TouchThrottle(),
                                    hub->TouchBrakeReverse(), hub->steerWheelInput,
                                    hub->GetHandbrakeInput(), static_cast<float>(hub->isActiveNitro)};
    };
    Listen(hub->OnChangeCamera, "camera");

    // The same grip is tried twice, first hiding the controls and then destroying them, since both
    // must let go.
    for (const bool destroy : {false, true}) {
        Node& controls = Show(Stack({SteeringWheel(), SteeringArrows(), Pedals(), Nitro(), CarButtons()}));
        // The edge lies at half the height from the centre, so 0.45 lands just inside the rim.
        // Moving 50 pixels sideways from there turns the wheel.
        const Vec2 rim = At("Wheel") + Vec2(0, PlaceOf("Wheel").Height() * 0.45f);
        Touch(0, Finger::Down, rim);
        Touch(0, Finger::Move, rim + Vec2(50, 0));
        // Finger 0 stays on the wheel while fingers 1 to 6 take the buttons. CHANGE_CAMERA has no
        // value in held; it is watched through its event instead.
        for (int finger = 1;
             const char* name : {"SteerLeft", "Throttle", "Brake", "Handbrake", "Nitro", "CHANGE_CAMERA"})
            Touch(finger++, Finger::Down, At(name));
        ASSERT_THAT(held(), testing::Each(testing::Ne(0)));

        destroy ? controls.Destroy() : controls.SetActive(false);
        RunFrames();
        EXPECT_THAT(held(), testing::Each(0));

        // The fingers lift after their controls have gone. A late release must not raise the
        // camera event, which is what the check below looks for.
        for (int finger = 0; finger <= 6; ++finger)
            Touch(finger, Finger::Up, {});
        EXPECT_THAT(Heard(), IsEmpty());
        // The hidden set still bears the same names, so it is removed at once, before the next
        // round looks its controls up.
        if (!destroy)
            controls.DestroyNow();
    }
}

TEST_F(OnScreen, TheWheelTurnsToFullLockAndSpringsBack) {
    Show(SteeringWheel());
    const auto onRim = [&](float angle) { return At("Wheel") + RadialMenu::GetPositionByAngle(90, angle); };

    // A turn of -50 degrees reads as -0.25, which puts full lock at 200 degrees.
    Touch(0, Finger::Down, onRim(0));
    Touch(0, Finger::Move, onRim(-50));
    EXPECT_NEAR(hub->steerWheelInput, -0.25f, 0.01f);
    // Goes from -50 to 360 in ten steps of 41 degrees. Steps well under half a turn leave no doubt
    // about the direction, and the input has to stop at 1 although the finger goes on past 200
    // degrees.
    for (float angle = -50; angle <= 360; angle += 41)
        Touch(0, Finger::Move, onRim(angle));
    EXPECT_EQ(hub->steerWheelInput, 1);

    Touch(0, Finger::Up, onRim(360));
    // The wheel springs back by 1 per second: 0.5 is left after half a second and nothing after a
    // whole one. Had the turn beyond full lock been kept, it would still be further round here.
    RunSeconds(0.5);
    EXPECT_NEAR(hub->steerWheelInput, 0.5f, 0.03f);
    RunSeconds(0.5);
    EXPECT_EQ(hub->steerWheelInput, 0);
}

TEST_F(OnScreen, SwitchesActWhileHeldAndHopButtonsOnce) {
    Show(HydraulicsBox().At(Anchor::Bottom));
    Listen(hub->OnAdditiveFrontLift, "front lift");
    Listen(hub->OnAdditiveFrontBlow, "front blow");
    Listen(hub->OnAdditiveBackBlow, "back blow");
    Listen(hub->OnFrontRightHop, "hop front right");
    Listen(hub->OnRearRightHop, "hop rear right");
    Listen(hub->OnRearLeftHop, "hop rear left");

    Mouse(At("LiftFrontLeft"), true);
    // With the frame inside Mouse this makes 30 frames of holding and so 30 events; the frame of
    // the release adds none.
    RunFrames(29);
    Mouse(At("LiftFrontLeft"), false);
    EXPECT_EQ(Heard(), Lines(30, "front lift LEFT -1"));

    // The order of the two ends is left open here, whereas the hops below must come front first.
    Click(At("DropAll"));
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre("front blow TWO 1", "back blow TWO 1"));
    // The rear left hop is listened to as well, so its silence shows that the other side stays out
    // of it.
    Click(At("HopRight"));
    EXPECT_THAT(Heard(), ElementsAre("hop front right", "hop rear right"));

    machine->Change<InputStateUI>();
    // The same panel worked by keys: Up moves the selection to a switch and Return holds it. Three
    // events match the three frames Return is down, one in Key and two after it.
    Tap("Up");
    Key("Return", true);
    RunFrames(2);
    Key("Return", false);
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(Heard(), "front blow RIGHT 1"), 3);
}

TEST_F(OnScreen, ALiftStickSetsItsWheelAndLeavesItThere) {
    Show(LiftSticks());
    Listen(hub->OnBackLift, "lift");
    Listen(hub->OnBackBlow, "blow");
    // Going through the named joystick first makes sure that the Stick found is the rear left one.
    const Vec2 middle = screen->FindDescendant("JOYSTICK_LIFT_REAR_LEFT")->FindDescendant("Stick")->Position();

    // Dragging towards positive y gives one lift however far it goes, and crossing to the other
    // side gives one blow. Lifting the finger adds nothing, so the wheel stays as it was set.
    Touch(0, Finger::Down, middle + Vec2(20, 40));
    Touch(0, Finger::Move, middle + Vec2(90, 200));
    Touch(0, Finger::Move, middle + Vec2(0, -200));
    Touch(0, Finger::Up, middle + Vec2(0, -200));
    EXPECT_THAT(Heard(), ElementsAre("lift LEFT 1", "blow LEFT -1"));
}

TEST_F(OnScreen, ADynamicStickStartsUnderTheFingerAndIsDraggedAlong) {
    Ref<ValueOnScreenStick> stick;
    const Element base = Element("Base", {Element("Knob")}).Size(100).At(Anchor::Center);
    Show(Panel({base})
             .With<ValueOnScreenStick>([](ValueOnScreenStick& added) {
                 added.stickType = StickType::Dynamic;
                 added.deadZone = 0.2f;
                 added.background = UiRect::Of(*added.GetNode().Find("Base"));
                 added.handle = UiRect::Of(*added.GetNode().Find("Base/Knob"));
             })
             .Into(stick));
    const Vec2 start(300, 200);
    // The movement range is in canvas units and the touches are in pixels, hence the scale factor.
    const Vec2 range(stick->movementRange * Canvas::ScaleFactor(), 0);

    Touch(0, Finger::Down, start);
    // A push of 0.15 of the range is inside the dead zone of 0.2 and reads as zero.
    Touch(0, Finger::Move, start + 0.15f * range);
    EXPECT_EQ(stick->Input(), Vec2());
    // At 1.5 times the range the value stops at 1, and the base follows by the excess, half a
    // range from where the finger went down.
    Touch(0, Finger::Move, start + 1.5f * range);
    EXPECT_NEAR(stick->Input().x, 1, 1e-3f);
    EXPECT_NEAR(At("Base").x, start.x + range.x / 2, 0.1f);
}

TEST_F(OnScreen, ThePhotoJoystickObeysOnlyItsFirstFinger) {
    Ref<TouchJoystickPhotoCam> joystick;
    Show(Panel().Named("Knob").Size(200).At(Anchor::Center).With<TouchJoystickPhotoCam>().Into(joystick));
    Vec2 value;
    joystick->onUpdateValue.Subscribe([&](Vec2 now) { value = now; });
    const Vec2 rest = At("Knob");

    Touch(0, Finger::Down, rest);
    Touch(1, Finger::Down, rest);
    // Finger 1 is down on the knob too, but its release must neither change the value nor let go.
    // The value stays at full right until finger 0 lifts, which sends the knob back to rest.
    Touch(0, Finger::Move, rest + Vec2(300, 0));
    Touch(1, Finger::Up, rest + Vec2(0, 30));
    EXPECT_LT(glm::distance(value, Vec2(1, 0)), 1e-3f);
    Touch(0, Finger::Up, rest + Vec2(300, 0));
    EXPECT_LT(glm::distance(At("Knob"), rest), 1e-3f);
}

TEST_F(OnScreen, ControlsFadeOnlyWhileTheFreeAreaIsHeld) {
    Ref<UiGroup> layer;
    // The lambda captures by reference because layer is still empty when it is made and is filled
    // while Show builds the elements.
    Show(Stack({Panel().Named("TouchpadPanel"), Pedals().With<UiGroup>().Into(layer)})
             .With<HideCanvasAnimator>([&](HideCanvasAnimator& animator) { animator.canvasGroup = layer; }));

    // Pressing a pedal leaves the layer opaque, while pressing the free panel takes it to 0 within
    // 0.7 seconds. After release 0.4 seconds are enough to bring it back to 1.
    for (const auto& [name, alpha] : {std::pair("Throttle", 1), std::pair("TouchpadPanel", 0)}) {
        Mouse(At(name), true);
        RunSeconds(0.7);
        EXPECT_EQ(layer->alpha, alpha);
        Mouse(At(name), false);
        RunSeconds(0.4);
        EXPECT_EQ(layer->alpha, 1);
    }
}

TEST_F(OnScreen, AHintFollowsTheDeviceAndFillsWhileHeld) {
    Ref<UIActionButtonHintHoldBar> hint;
    // Makes the keyboard the last used device, so the hint starts out with the name of a key.
    Tap("Q");
    Show(HoldHint("GameplayActions/Submit", "Start").Into(hint));
    EXPECT_EQ(hint->buttonImage->Shown()->text, "Enter");

    Pad("a", 1);
    // The touch comes after the pad button, yet the hint must go on showing the pad's picture and
    // filling.
    Touch(0, Finger::Down, {5, 5});
    EXPECT_EQ(hint->buttonImage->Shown()->place, ButtonSprite::Place::Down);
    // Two of the four seconds that a submit has to be held fill half the bar.
    RunSeconds(2);
    EXPECT_NEAR(hint->holdProgressImage->fillAmount, 0.5f, 0.02f);
    Pad("a", 0);
    EXPECT_EQ(hint->holdProgressImage->fillAmount, 0);
}

TEST_F(OnScreen, EveryKeyAndButtonHasAPicture) {
    const auto& pictures = DB::Get<VisualControlsMappingDB>();
    // Axes and other kinds of control are passed over; a button or stick without a picture fails
    // with its path.
    const auto check = [&](std::string_view scheme, const InputDevice& device) {
        for (const InputControl& control : device.controls)
            if (control.kind == ControlKind::Button || control.kind == ControlKind::Stick)
                EXPECT_TRUE(pictures.GetSpriteForButton(scheme, control.displayName)) << control.Path();
    };
    check("Keyboard", Input::Get().Keyboard());
    // Mouse buttons are looked up under the keyboard's scheme, as the two share one.
    check("Keyboard", Input::Get().Mouse());
    // The pads are built straight from their layouts, so nothing has to be plugged in.
    check("Xbox", InputDevice(DeviceKind::Gamepad, "", std::string(letteredPadLayout)));
    check("PS5", InputDevice(DeviceKind::Gamepad, "", std::string(symbolPadLayout)));
}

TEST_F(OnScreen, TheRadialMenuChoosesWhatWasPointedAt) {
    Ref<RadialMenu> menu;
    Show(Radial().At(Anchor::Center).Into(menu));
    std::string chosen;
    std::vector<RadialMenuOptionBase> options;
    for (const char* name : {"top ", "right ", "bottom ", "left "})
        options.push_back({.name = name, .onSelectedEvent = [&chosen, name] { chosen += name; }});
    menu->Init(options);
    // Filling the menu again must replace the options; if they were added, the circle would hold
    // eight.
    menu->Init(options);
    EXPECT_EQ(menu->circleContent->GetNode().ChildCount(), 4);

    // A frame passes before and after the pointing, so the menu is open when it comes and has
    // taken it in before the selection ends.
    const auto select = [&](auto point) {
        menu->StartSelection();
        RunFrames();
        point();
        RunFrames();
        menu->EndSelection();
    };
    select([&] { Tap("Right"); });
    // Ending without having pointed anywhere chooses nothing, so this adds no name.
    select([] {});
    // This direction lies halfway between left and bottom, and bottom is expected to win.
    select([&] { menu->FindAngleFromInput({-1, -1}); });
    select([&] { devices.MoveMouse(At("Circle") + Vec2(-100, 20)); });
    // The click adds no name either: the expected text ends with the choice made by the mouse move
    // before it.
    select([&] { Click(At("Circle") + Vec2(0, 100)); });
    EXPECT_EQ(chosen, "right bottom left ");
}

} // namespace
} // namespace game::kit
