/*
 * Covers debug helpers, held buttons and rebinding by adding the components to plain nodes or
 * panels, then running frames with keys or the mouse down. Results are read from positions,
 * events, colours and counts of log lines. The rebinding test also restarts the game, to show that
 * new keys survive in the data folder.
 */
#include "game/input/controls_fixture.h"
#include "game/input/debug/delayed_input.h"
#include "game/input/debug/key_settings_manager.h"
#include "game/input/debug/player_movement.h"
#include "game/input/on_screen/buttons/camera_movement_button.h"
#include "game/input/on_screen/buttons/ui_input_indicator_button_colored.h"
#include "game/input/rebinding/binding_display_dynamic.h"
#include "game/input/rebinding/rebind_action_ui.h"
#include "game/input/rebinding/rebind_save_load.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

using SmallControls = ControlsFixture;

int TimesLogged(std::string_view text) {
    return testing_support::LogWatch::Current().Count(text);
}

TEST_F(SmallControls, TheWalkerBacksUpWhenBothKeysAreHeldAndAHeldKeyIsLoggedOnce) {
    Node& walker = Node::Create("Walker");
    walker.AddComponent<PlayerMovement>();
    walker.AddComponent<KeySettingsManager>();
    // Uses the devices directly because Key would run a frame after each press and move the walker
    // early. Here the five keys go down in the same frame.
    for (const char* key : {"W", "S", "A", "D", "PageUp"})
        devices.SetKey(key, true);
    RunSeconds(1);

    // A and D cancel out and S wins over W, so one second moves the walker 5 units back.
    EXPECT_LT(glm::distance(walker.Position(), Vec3(0, 0, -5)), 1e-3f);
    EXPECT_EQ(TimesLogged("pageUp"), 1);
}

TEST_F(SmallControls, HoldingAndClickingReachEveryKindOfButton) {
    Node& node = Show(Panel().With<DelayedInput>().With<CameraMovementButton>().With<UIInputIndicatorButtonColored>(
        [](UIInputIndicatorButtonColored& lamp) {
            lamp.img = PartOf<UiImage>(lamp.GetNode());
            lamp.enabledColor = color::accent;
        }));
    Listen(PartOf<CameraMovementButton>(node).OnPressed, "move");

    Mouse(At("Panel"), true);
    // One frame in Mouse and 149 here make 150 frames of holding, one event for each. The three
    // seconds after release must add none, and the lamp keeps its enabled colour.
    RunFrames(149);
    Mouse(At("Panel"), false);
    RunSeconds(3);
    EXPECT_EQ(Heard().size(), 150);
    EXPECT_EQ(TimesLogged("Pushing button"), 2);
    EXPECT_EQ(PartOf<UiImage>(node).color, color::accent);
}

TEST_F(SmallControls, ACompositeIsAskedForPartByPartAndKeptByTheSaver) {
    // A separate set of actions, not the one the running game uses, so the new keys can reach the
    // hub only by being stored and loaded again.
    const auto actions = std::make_shared<BravikInputActions>();
    Node& node = Show(Stack().With<RebindSaveLoad>([&](RebindSaveLoad& saver) { saver.actions = actions; }));
    InputAction& steering = actions->Vehicles.Steering;
    auto& row = node.AddComponent<RebindActionUI>();
    row.Init(steering, std::ranges::find_if(steering.Bindings(), &InputBinding::isComposite)->id);

    row.StartInteractiveRebind();
    // The two taps answer the two parts of the composite in turn: J becomes the negative side of
    // steering and K the positive.
    Tap("J");
    Tap("K");
    // Switching the node off comes before the restart, while the saver still exists to store the
    // bindings.
    node.SetActive(false);
    Restart();
    Key("K", true);
    EXPECT_EQ(hub->GetSteerInput(), 1);

    auto& display = PartOf<BindingDisplayDynamic>(Show(Label().With<BindingDisplayDynamic>([&](auto& added) {
        // One label serves as both name and binding text, and the binding is what it ends up
        // showing.
        added.actionNameText = added.bindingText = PartOf<UiText>(added.GetNode());
        added.inputActionReference = machine->inputActions->Vehicles.Steering;
    })));
    EXPECT_EQ(display.bindingText->GetText(), "J");
}

} // namespace
} // namespace game::kit
