/*
 * Drives the control settings dialog as a player would, with clicks, keys and touches, and checks
 * the effect on the controls themselves. A typical test opens the dialog, changes something,
 * leaves with an answer to the question about saving, then reads the throttle or the driving
 * pedals. Restart stands for a new run, so whatever survives it must have been stored. The helpers
 * let time pass after each step, because the next click needs the dialog to be in place.
 */
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/registries.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/controls_fixture.h"
#include "game/input/screens/control_settings_dialog.h"
#include "game/input/screens/elements/driving_controls.h"
#include "game/ui/dialogs/dialog_manager.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

class ControlScreens : public ControlsFixture {
protected:
    void TearDown() override {
        ControlsFixture::TearDown();
        // The dialog manager registered by OpenSettings lives in the locator, outside the fixture,
        // and would otherwise be carried into the next test.
        ManagerLocator::Reset();
    }

    void OpenSettings() {
        machine->Change<InputStateUI>();
        // Has to come before UI().Open, which needs a registered manager.
        ManagerLocator::RegisterManager<IDialogManager>(std::make_shared<DialogManager>(screen));
        UI().Open<ControlSettingsDialog>(machine);
        Settle();
    }

    void Settle() { RunSeconds(0.4); }

    std::vector<Ref<UiText>> Texts(std::string_view wanted) const {
        std::vector<Ref<UiText>> texts = screen->GetComponentsInChildren<UiText>();
        // Matches the whole text, so "Throttle" does not find a longer label that contains it.
        std::erase_if(texts, [&](const Ref<UiText>& text) { return text->GetText() != wanted; });
        return texts;
    }

    void ClickText(std::string_view text) {
        // at(0) throws when no such text is shown, so a missing label fails the test instead of
        // clicking elsewhere. Of several matches the first is clicked.
        Click(Texts(text).at(0)->GetRect().ScreenRect().Center());
        Settle();
    }

    void Leave(std::string_view answer) {
        UI().Escape();
        Settle();
        ClickText(answer);
    }

    float ThrottleWith(const std::string& key) {
        machine->Change<InputStateGameplay>();
        Key(key, true);
        const float throttle = hub->GetThrottleInput();
        // Released again so that the next reading does not start with this key held down.
        Key(key, false);
        return throttle;
    }

    void RebindThrottle(const std::string& key) {
        OpenSettings();
        ClickText("Keys and buttons");
        ClickText("Throttle");
        EXPECT_EQ(Texts("Waiting for Button input...").size(), 1);
        Tap(key);
        EXPECT_EQ(Texts("Waiting for Button input...").size(), 0);
    }

    /// As the driving screen shows it in a new run.
    void RestartWithPedals() {
        // The restart comes first so that the pedals are built from the stored layout, not from
        // what the last run held in memory.
        Restart();
        kit::Hud(UiRect::Of(Show(kit::Element("Driving"))), {kit::Pedals()});
        RunFrames();
    }
};

TEST_F(ControlScreens, ThrottleCanBeReboundAndStaysSoAfterARestart) {
    RebindThrottle("I");
    Leave("Yes");
    EXPECT_EQ(ThrottleWith("I"), 1);
    // The old key must stop working: the new one replaces it and is not added beside it.
    EXPECT_EQ(ThrottleWith("W"), 0);

    Restart();
    EXPECT_EQ(ThrottleWith("I"), 1);
    EXPECT_EQ(ThrottleWith("W"), 0);

    OpenSettings();
    ClickText("Keys and buttons");
    ClickText("Reset all");
    Leave("Yes");
    EXPECT_EQ(ThrottleWith("W"), 1);
}

TEST_F(ControlScreens, ARebindingThatIsCancelledOrDeclinedChangesNothing) {
    for (const auto& [key, answer] : {std::pair("Escape", "Yes"), std::pair("I", "No")}) {
        RebindThrottle(key);
        Leave(answer);
        EXPECT_EQ(screen->ChildCount(), 0);
        EXPECT_EQ(ThrottleWith("W"), 1) << key;
    }
}

TEST_F(ControlScreens, ATabListsOnlyTheBindingsOfItsOwnScheme) {
    OpenSettings();
    ClickText("Keys and buttons");
    EXPECT_EQ(Texts("Nitro").size(), 2);
    EXPECT_EQ(Texts("Click").size(), 0); // its group only begins with "Keyboard"
    ClickText("Steering left");
    EXPECT_EQ(Texts("Binding 'left'. Waiting for Button input...").size(), 1);
    // Ends the wait for a key, which would otherwise still be open when the tab is changed.
    Tap("Escape");

    ClickText("Gamepad");
    EXPECT_EQ(Texts("Nitro").size(), 1);
    EXPECT_EQ(Texts("Throttle").size(), 0);
}

TEST_F(ControlScreens, AControlMovedAndResizedStaysSoAfterARestart) {
    OpenSettings();
    ClickText("On-screen layout");
    const Rect authored = PlaceOf("FORWARD");
    const Vec2 place(700, 350);
    Touch(0, Finger::Down, authored.Center());
    Touch(0, Finger::Move, place);
    // The first finger holds the control while the second scales it: the gap grows from 200 to 300
    // units, a factor of 1.5, which the height must show after the restart.
    Touch(1, Finger::Down, place - Vec2(200, 0));
    Touch(1, Finger::Move, place - Vec2(300, 0));
    Touch(1, Finger::Up, place - Vec2(300, 0));
    Touch(0, Finger::Up, place);
    // Dragging the throttle button in the editor must not press it.
    EXPECT_EQ(hub->GetThrottleInput(), 0);
    Leave("Yes");
    EXPECT_EQ(Texts("SCREEN BUTTONS").size(), 1);

    RestartWithPedals();
    // The editor calls this control FORWARD and the driving screen Throttle; both stand for the
    // same stored place.
    EXPECT_LT(glm::distance(At("Throttle"), place), 1);
    EXPECT_NEAR(PlaceOf("Throttle").Height(), 1.5f * authored.Height(), 1);

    Restart();
    OpenSettings();
    ClickText("On-screen layout");
    ClickText("Reset");
    ClickText("Save");
    RestartWithPedals();
    EXPECT_LT(glm::distance(At("Throttle"), authored.Center()), 1);
}

TEST_F(ControlScreens, DecliningKeepsTheOldPlacesButWhatWasSwitchedOffStaysOff) {
    OpenSettings();
    ClickText("On-screen layout");
    const Rect authored = PlaceOf("FORWARD");
    // The click selects the control that the wheel then enlarges.
    Click(authored.Center());
    devices.Wheel({0, 3});
    RunFrames();
    EXPECT_GT(PlaceOf("FORWARD").Height(), authored.Height());
    // The point is given in the space of the Shown box and turned into a screen position, so the
    // click follows the box wherever the layout puts it.
    Click(screen->FindDescendant("HANDBRAKE")->Find("Shown")->TransformPoint({10, -10, 0}));
    Leave("No");

    RestartWithPedals();
    EXPECT_NEAR(PlaceOf("Throttle").Height(), authored.Height(), 1);
    // Size and visibility are kept apart: No discards the new size, yet the handbrake stays
    // switched off.
    EXPECT_FALSE(screen->FindDescendant("Handbrake")->IsActiveInHierarchy());
}

TEST_F(ControlScreens, TheSteeringTypeIsStoredAndAnnouncedOnce) {
    // Listening starts before the dialog opens, so an announcement caused by the opening alone
    // would also be counted.
    Listen(hub->OnChangeControlType, "changed");
    OpenSettings();
    ClickText("SCREEN STEERING WHEEL");
    EXPECT_EQ(Heard(), Lines{"changed"});
    Click(At("Tilt sensitivity slider"));
    EXPECT_NEAR(hub->accelerometerSensetivity, 1.625f, 0.02f);

    Restart();
    EXPECT_EQ(hub->steerType, SteeringType::STEERING_WHEEL);
    EXPECT_NEAR(hub->accelerometerSensetivity, 1.625f, 0.02f);
    OpenSettings();
    const auto& toggles = UI().GetOpenedDialog<ControlSettingsDialog>()->steeringToggles;
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
}

} // namespace
} // namespace game
