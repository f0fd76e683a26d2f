/*
 * Places tuning screen widgets one at a time under the fixture's screen, works them by click,
 * setter or pointer event, and checks the images, texts and callbacks that follow. Events go
 * through Listen into lines of text, and Heard hands over the lines gathered since it was last
 * asked. The colour test also checks the plain conversion from a colour to hue, saturation and
 * brightness.
 */
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input/controls_fixture.h"
#include "game/ui/kit/kit.h"
#include "game/world/studio/screens/tuning_widgets.h"

namespace game::kit {
namespace {

using TuningWidgets = ControlsFixture;

// T is deduced from the layout function. The component is dereferenced unchecked, so the node must
// carry a T as soon as Create returns.
template <class T>
T& Place(Ref<Node> screen, void (*layout)(T&)) {
    Node& node = Node::Create(TypeName<T>(), screen, LaidOut(layout));
    return *node.GetComponent<T>();
}

TEST_F(TuningWidgets, TheLockAndTheCheckboxSwitchByClickAndReportOnlyThen) {
    LockPanelButton& lock = Place(screen, &LockPanelButton::Layout);
    PanelWithCheckbox& panel = Place(screen, &PanelWithCheckbox::Layout);
    Listen(lock.OnChanged, "lock");
    Listen(panel.OnChanged, "panel");
    RunFrames();

    lock.Click();
    EXPECT_TRUE(lock.isLockImage->IsActive());
    EXPECT_FALSE(lock.isUnlockImage->IsActive());
    lock.Click();
    // Two clicks have left the lock open, so this is a real change, yet no third lock line may
    // turn up in Heard.
    lock.SetWithoutNotify(true);
    EXPECT_TRUE(lock.isLock);
    panel.Click();
    EXPECT_TRUE(panel.isOnImage->IsActive());
    EXPECT_FALSE(panel.isOffImage->IsActive());
    EXPECT_EQ(Heard(), (Lines{"lock true", "lock false", "panel true"}));

    // Without its marks it still switches.
    panel.isOffImage->Destroy();
    panel.isOffImage = {};
    panel.Set(false);
    EXPECT_FALSE(panel.isOnImage->IsActive());
    EXPECT_EQ(Heard(), (Lines{"panel false"}));
}

TEST_F(TuningWidgets, ATagThatSaysNothingIsKeptByNoButton) {
    ButtonTagAccessories& button = Place(screen, &ButtonTagAccessories::Layout);
    std::vector<std::string> chosen;
    const auto choose = [&](const StringVariable& tag) { chosen.push_back(tag.value); };
    // An empty tag and a null one are both turned away, so SetSelected has nothing to hand to the
    // callback.
    button.Init(std::make_shared<StringVariable>(), choose);
    button.Init(nullptr, choose);
    button.SetSelected();
    EXPECT_TRUE(chosen.empty());
    button.Init(std::make_shared<StringVariable>(StringVariable{"Wheels"}), choose);
    EXPECT_EQ(button.label->GetText(), "Wheels");
    button.SelectWithoutNotify();
    EXPECT_EQ(chosen, std::vector<std::string>{"Wheels"});
}

TEST_F(TuningWidgets, ColoursReadAsHueSaturationAndBrightness) {
    // Hue is a fraction of the full circle: blue is 240 of 360 degrees, so 2/3, and magenta 300,
    // so 5/6. Greys and black have no hue and get 0. Alpha passes through as the fourth number.
    const std::pair<Color, Vec4> cases[] = {
        {{1, 0, 0, 1}, {0, 1, 1, 1}},
        {{0, 0, 0, 0.5f}, {0, 0, 0, 0.5f}},
        {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f, 1}},
        {{0, 0, 1, 1}, {2 / 3.0f, 1, 1, 1}},
        {{1, 0, 1, 1}, {5 / 6.0f, 1, 1, 1}},
    };
    for (const auto& [color, expected] : cases) {
        const Vec4 hsb = ColorSlidersPanel::FromColor(color);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(hsb[i], expected[i], 1e-5f) << i << " of " << color.ToHex();
    }

    ColorSlidersPanel& sliders = Place(screen, &ColorSlidersPanel::Layout);
    int told = 0;
    sliders.OnChangeColor.Subscribe([&](Color) { ++told; });
    sliders.UpdateSliders({0, 0.5f, 0, 1});
    // The dark green has hue 1/3, saturation 1 and brightness 0.5, so raising the brightness alone
    // to 1 gives full green.
    sliders.SetBrightnes(1);
    EXPECT_EQ(sliders.CurrentColor.ToHex(), Color(0, 1, 0, 1).ToHex());
    EXPECT_EQ(sliders.GetOnlyCurrentColorWitoutBrightnes().ToHex(), Color(0, 1, 0, 1).ToHex());
    EXPECT_GE(told, 2) << "each slider tells of its move";
}

TEST_F(TuningWidgets, APreviewTurnsWithTheDragAndLeavesTheOriginalAlone) {
    Node& holder = Node::Create("Preview", screen);
    holder.AddChild("Content");
    auto& widget = holder.AddComponent<Rotate3DObjectViewWidget>();
    widget.content = holder.Child(0);
    Node& original = Node::Create("Original");
    original.SetPosition({3, 2, 1});
    bool hidden = false;
    widget.Init(original, [&] { hidden = true; });
    ASSERT_TRUE(widget.objectForRotate);
    EXPECT_EQ(widget.objectForRotate->LocalPosition(), Vec3());

    PressHandler& press = widget;
    DragHandler& drag = widget;
    press.OnPointerDown({.position = {100, 100}});
    // The pointer has gone (10, 4) pixels at half a degree each. Yaw turns the opposite way, to
    // -5, which reads as 355; pitch becomes 2.
    drag.OnDrag({.position = {110, 104}});
    press.OnPointerUp({});
    drag.OnDrag({.position = {300, 300}}); // no longer held
    const Vec3 turned = widget.objectForRotate->EulerAngles();
    EXPECT_NEAR(turned.y, 355, 0.01f) << "ten pixels right";
    EXPECT_NEAR(turned.x, 2, 0.01f) << "four pixels up";

    widget.Hide();
    RunFrames();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(holder.IsActive());
    EXPECT_EQ(original.Position(), Vec3(3, 2, 1));
    EXPECT_EQ(holder.Child(0).ChildCount(), 0u);
}

} // namespace
} // namespace game::kit
