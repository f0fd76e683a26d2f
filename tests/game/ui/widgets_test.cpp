/*
 * Drives the interface controls through simulated keys, pointer, wheel and gamepad and checks what
 * a player would see. Most tests build an element tree, hand it to Show, which returns the live
 * node, then let frames or seconds run before reading the result, because scrolling, animation and
 * delays need time to act. Callbacks given to With, Edit and Do set up components on the built
 * node. Two tests need no such scene: they check presets read from JSON and the text of a
 * countdown.
 */
#include "game/input/controls_fixture.h"
#include "game/ui/controls/button_behaviours.h"
#include "game/ui/controls/drag_handles.h"
#include "game/ui/controls/quarlen_mask_list.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/styled_controls.h"
#include "game/ui/lists/pooled_scroll_rect.h"
#include "game/ui/lists/scroll_followers.h"
#include "game/ui/theme/presets.h"
#include "game/ui/widgets/panel_selectors.h"
#include "game/ui/widgets/ui_timeout_view_helper.h"

#include <numeric>

namespace game::kit {
namespace {

using Widgets = ControlsFixture;

// Records which value it was set up with. The -1 does not occur in the data, which starts at 0, so
// a row that was not set up is noticed, and at() throws if the list asks for a place outside the
// data.
struct NumberRow : PooledScrollRectElement<int> {
    void Setup(int placement, const std::vector<int>& allData) override { number = allData.at(placement); }

    int number = -1;
};

TEST_F(Widgets, APooledListShowsTheRightRowsHoweverFarItJumps) {
    using Pooled = PooledScrollRect<int, NumberRow>;
    Node& node = Show(Scroll(Element("Rows")).Size(400, 450).At(Anchor::Center).Edit<ScrollView>([](ScrollView& view) {
        auto& list = view.GetNode().AddComponent<Pooled>();
        list.elementTemplate = +[](NumberRow&) {};
        list.scrollListData.resize(1000);
        std::iota(list.scrollListData.begin(), list.scrollListData.end(), 0);
    }));
    RunFrames(2);

    // Rows lie 100 apart, so at first = 4 the 450 high view covers 410 to 860, which touches rows
    // 4 to 8, and the sixth pooled row is 9. The values step by one, go back, and jump far beyond
    // the six rows in the pool.
    for (const int first : {0, 1, 4, 2, 700, 697}) {
        PartOf<ScrollView>(node).SetOffset({0, first * 100 + 10});
        RunFrames();
        auto rows = node.GetComponentsInChildren<NumberRow>();
        // The order among siblings need not match the screen once rows are reused, so they are
        // sorted by height, topmost first.
        std::ranges::sort(rows, {}, [](const auto& row) { return -row->GetNode().Position().y; });
        ASSERT_EQ(rows.size(), 6u);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(rows[i]->number, first + i);
    }
}

template <class Follower>
Element ListThatFollows(int rows) {
    return List(Elements(rows, Button("Row").With<ScrollSelectable>().With<ScrollSelectableSnap>()))
        .Size(400, 300)
        .At(Anchor::Center)
        .template Edit<ScrollView>([](ScrollView& view) { view.GetNode().AddComponent<Follower>(); });
}

TEST_F(Widgets, ListsFollowTheSelectionAndASingleRowUpsetsNone) {
    machine->Change<InputStateUI>();
    // Selects a button of the list, presses Down eight times and gives the offset one second
    // later, when a gradual scroll has had time to end. The list is destroyed at once so that the
    // next one starts without it.
    const auto offsetAfterSteps = [&](const Element& list) {
        Node& node = Show(list);
        PartOf<engine::Button>(node).Select();
        for (int step = 0; step < 8; ++step)
            Tap("Down");
        RunSeconds(1);
        const float offset = PartOf<ScrollView>(node).Offset().y;
        node.DestroyNow();
        return offset;
    };
    for (const auto list : {&ListThatFollows<ScrollRectAuto>, &ListThatFollows<ScrollRectAutoScroll>,
                            &ListThatFollows<ScrollRectEnsureVisible>, &ListThatFollows<ScrollSnapHelper>,
                            &ListThatFollows<QuarlenScrollSnap>}) {
        // An offset above 300 is more than one height of the view, so the selection has pulled the
        // list on by over a page.
        EXPECT_GT(offsetAfterSteps(list(12)), 300);
        EXPECT_EQ(offsetAfterSteps(list(1)), 0);
    }
    EXPECT_EQ(offsetAfterSteps(ListThatFollows<QuarlenScrollMoverToSelected>(1)), 0);
}

template <class Follower>
Element GridThatFollows(int cells, int columns, int rowsCount = 1) {
    return Scroll(GridOfColumns(columns, Elements(cells, Button("Cell").With<ScrollSelectable>())))
        .Size(400, 300)
        .At(Anchor::Center)
        .template Edit<ScrollView>([=](ScrollView& view) {
            auto& follower = view.GetNode().AddComponent<Follower>();
            // Decided at compile time, so that a follower without a rowsCount field still
            // compiles. The lambda holds rowsCount by value because it can run after this function
            // has returned its element.
            if constexpr (std::is_same_v<Follower, ScrollRectAutoScroll>)
                follower.rowsCount = rowsCount;
        });
}

TEST_F(Widgets, AGridWithoutAFullRowOrWithOneCellToARowStaysPut) {
    machine->Change<InputStateUI>();
    const auto offsetAfterSteps = [&](const Element& grid) {
        Node& node = Show(grid);
        PartOf<engine::Button>(node).Select();
        // The keys come to two rows down in all, 1 + 1 - 1 + 1, where there are rows to go to.
        for (const char* key : {"Right", "Down", "Down", "Up", "Down"})
            Tap(key);
        RunSeconds(1);
        const Vec2 offset = PartOf<ScrollView>(node).Offset();
        node.DestroyNow();
        return offset;
    };
    // Two cells in three columns leave the only row incomplete. The next cases have one cell to a
    // row while the follower is told of three rows, then a single cell; only the thirty cells in
    // three columns, ten full rows, have to scroll.
    EXPECT_EQ(offsetAfterSteps(GridThatFollows<QuarlenScrollMoverToSelected>(2, 3)), Vec2());
    EXPECT_EQ(offsetAfterSteps(GridThatFollows<ScrollRectAutoScroll>(4, 1, 3)), Vec2());
    EXPECT_EQ(offsetAfterSteps(GridThatFollows<ScrollRectAutoScroll>(1, 3)), Vec2());
    EXPECT_GT(offsetAfterSteps(GridThatFollows<QuarlenScrollMoverToSelected>(30, 3)).y, 0);
}

TEST_F(Widgets, ASmoothSliderGathersSpeed) {
    machine->Change<InputStateUI>();
    auto& slider = PartOf<engine::Slider>(Show(Slider().With<SliderSmooth>()));
    slider.Select();
    Key("Right", true);
    RunSeconds(0.5);
    const float early = slider.Value();
    RunSeconds(0.5);
    EXPECT_GT(early, 0);
    // At an even speed the second half second would add as much as the first, and under even
    // acceleration from rest three times as much, so a factor above two shows that the speed
    // grows.
    EXPECT_GT(slider.Value() - early, 2 * early);

    Key("Right", false);
    const float held = slider.Value();
    Pad("dpright", 1);
    Pad("dpright", 0);
    EXPECT_NEAR(slider.Value() - held, 0.05f, 1e-4f) << "a gamepad steps it by the step of any slider";
}

TEST_F(Widgets, ADimmedButtonLetsThePointerThroughUntilItsDelayHasPassed) {
    int hops = 0;
    Show(Button("Hop")
             .With<UiGroup>()
             .With<DelayedButton>([](DelayedButton& delayed) {
                 delayed.canvasGroup = delayed.GetNode().GetComponent<UiGroup>();
                 delayed.delayTime = 2;
             })
             .OnClick([&] { ++hops; })
             .At(Anchor::Center));
    Click(At("Hop"));
    Click(At("Hop"));
    // Three real seconds at half speed are 1.5 of game time, still short of the delay of 2; the
    // further 1.1 bring it to 2.05. The scale is global, so it is set back at the end.
    Time::SetScale(0.5f);
    RunSeconds(3);
    Click(At("Hop"));
    EXPECT_EQ(hops, 1) << "the delay is in game time";
    RunSeconds(1.1);
    Click(At("Hop"));
    EXPECT_EQ(hops, 2);
    Time::SetScale(1);
}

TEST_F(Widgets, AZoomStaysWithinItsLimitsHoweverFarTheWheelTurns) {
    Node& frame = Show(Element("Frame", {Element("Picture").Size(100).At(Anchor::Center)})
                           .Size(300)
                           .At(Anchor::Center)
                           .Background(color::well)
                           .With<ZoomImage>([](ZoomImage& zoom) {
                               zoom.GetNode().GetComponent<UiImage>()->catchesPointer = true;
                               zoom.image = UiRect::Of(*zoom.GetNode().Find("Picture"));
                           }));
    const ZoomImage& zoom = *frame.GetComponent<ZoomImage>();
    devices.MoveMouse(At("Frame"));
    // Ten notches change the zoom by 0.5, from 1 to 1.5; the two huge turns would go far beyond
    // and stop at the limits 3 and 1.
    for (const auto& [notches, expected] : {std::pair{-10.0f, 1.5f}, {-1000.0f, 3.0f}, {1000.0f, 1.0f}}) {
        devices.Wheel({0, notches});
        RunFrames();
        EXPECT_FLOAT_EQ(zoom.currentZoom, expected);
        EXPECT_FLOAT_EQ(frame.Find("Picture")->LocalScale().x, expected);
    }
}

TEST_F(Widgets, AResizeHandleMovesOnlyItsOwnEdges) {
    const Element handle = Swatch()
                               .Named("Handle")
                               .Size(40)
                               .At(Anchor::BottomLeft)
                               .With<FlexibleResizeHandler>([](FlexibleResizeHandler& resizer) {
                                   resizer.GetNode().GetComponent<UiImage>()->catchesPointer = true;
                                   resizer.type = HandlerType::BottomLeft;
                                   // The handle is described before its box exists; the parent can
                                   // be looked up because this runs once the handle is built into
                                   // the tree.
                                   resizer.target = UiRect::Of(*resizer.GetNode().Parent());
                               });
    Show(Element("Box", {handle}).Do([](Node& node) {
        UiRect::Of(node).SetAnchors(Vec2(0.5f), Vec2(0.5f));
        UiRect::Of(node).SetSizeDelta(Vec2(300));
    }));
    const Rect before = PlaceOf("Box");
    Mouse(At("Handle"), true);
    // The button stays down while the pointer goes 60 left and 30 down, so the corner at min must
    // follow and the opposite one stay.
    Mouse(At("Handle") - Vec2(60, 30), true);
    EXPECT_LT(glm::distance(PlaceOf("Box").max, before.max), 0.1f);
    EXPECT_LT(glm::distance(PlaceOf("Box").min, before.min - Vec2(60, 30)), 1);
}

TEST_F(Widgets, TabsAndSlidingPanelsShowOneAtATime) {
    Node& node = Show(
        Column({Row().Named("Bar"), Panel().Named("A"), Panel().Named("B")}).With<TabsWidget>([](TabsWidget& tabs) {
            tabs.buttonContainer = tabs.GetNode().Find("Bar");
            tabs.tabs = {{"First", tabs.GetNode().Find("A")}, {"Second", tabs.GetNode().Find("B")}};
        }));
    EXPECT_FALSE(node.Find("B")->IsActive());
    // The bar was described without children, so its child 1 is the button that the widget made
    // for the second tab.
    Click(UiRect::Of(node.Find("Bar")->Child(1)).ScreenRect().Center());
    EXPECT_TRUE(node.Find("B")->IsActive() && !node.Find("A")->IsActive());

    auto& selector = node.AddComponent<UIPanelsSelector>();
    for (int id = 0; id < 2; ++id) {
        PanelControl& panel = *selector.panels.emplace_back(Node::Create("Panel").AddComponent<PanelControl>());
        panel.id = id;
        panel.panelTransform = panel.GetNode();
        panel.openPosition = 100;
    }
    selector.OpenOrClose(0);
    // No frame runs after panel 0 is asked for, so opening panel 1 must send it back to 0 before
    // it has arrived at 100.
    selector.OpenOrClose(1);
    RunSeconds(1);
    EXPECT_EQ(selector.panels[0]->GetNode().LocalPosition().y, 0);
    EXPECT_EQ(selector.panels[1]->GetNode().LocalPosition().y, 100);
    EXPECT_THROW(selector.OpenOrClose(2), Error);
}

TEST_F(Widgets, ADeselectionTakesOverFromTheAnimationOfTheSelection) {
    const auto scaling = [](float scale) {
        const auto animation = std::make_shared<UIAnimationScalePresset>();
        animation->duration = 1;
        animation->scale = Vec3(scale);
        return animation;
    };
    const UIAnimationsGroupPresset group{{scaling(2)}, {scaling(1)}};
    Node& node = Node::Create("Control");
    group.PlaySelectAnimation(node, nullptr);
    RunSeconds(0.5);
    EXPECT_GT(node.LocalScale().x, 1.5f);
    group.PlayDeselectAnimation(node, nullptr);
    // The first animation would end half a second into this wait at scale 2; if it still ran
    // beside the second, the two would fight over the scale. After 1.1 seconds the second has
    // finished at 1.
    RunSeconds(1.1);
    EXPECT_EQ(node.LocalScale().x, 1);
}

TEST_F(Widgets, AMenuEntryGrowsWhileTheKeysSelectItButNotWhenThePointerDoes) {
    machine->Change<InputStateUI>();
    Node& menu =
        Show(Column({MenuButton("Paint", Icon::Brush), MenuButton("Wheels", Icon::Settings)}).At(Anchor::Center));
    Node& paint = *menu.FindDescendant("Paint");
    Node& wheels = *menu.FindDescendant("Wheels");
    PartOf<engine::Button>(paint).Select();
    RunSeconds(0.3);
    Tap("Down");
    RunSeconds(0.3);
    EXPECT_EQ(paint.LocalScale().x, 1);
    EXPECT_GT(wheels.LocalScale().x, 1.02f);
    const auto label = [](Node& entry) { return entry.GetComponentInChildren<UiText>()->color; };
    EXPECT_EQ(label(wheels), color::accent);
    EXPECT_EQ(label(paint), color::text);
    const auto framed = [](Node& entry) {
        const Ref<Node> frame = entry.FindDescendant("Selector");
        return frame && frame->IsActive();
    };
    EXPECT_TRUE(framed(wheels));
    EXPECT_FALSE(framed(paint)) << "the frame left with the selection";

    Click(At("Paint"));
    RunSeconds(0.3);
    EXPECT_TRUE(PartOf<engine::Button>(paint).IsSelected());
    EXPECT_EQ(paint.LocalScale().x, 1) << "a press of the pointer selects without the movement";
    EXPECT_EQ(wheels.LocalScale().x, 1);
    EXPECT_EQ(label(paint), color::text);
    EXPECT_EQ(label(wheels), color::text);
    EXPECT_FALSE(framed(paint)) << "the pointer hides the selection";
}

TEST_F(Widgets, ARestyledControlKeepsItsNewFaceWhenItComesBack) {
    Node& buttons = Show(Row({Button("Sell"), Toggle("Sound")}).At(Anchor::Center));
    for (const char* name : {"Sell", "Sound"}) {
        Node& control = *buttons.FindDescendant(name);
        SetEmphasis(control, Emphasis::Danger);
        // Frames run between switching off and on so that the control really passes through both
        // states, where it could set its colours anew.
        control.SetActive(false);
        RunFrames();
        control.SetActive(true);
        RunFrames();
        EXPECT_EQ(PartOf<Selectable>(control).colors.normal, theme::LookOf(Emphasis::Danger).face.normal) << name;
    }
}

TEST_F(Widgets, AMaskListTicksEachOptionThatSharesABitWithItsValueTheTopBitToo) {
    auto& list = PartOf<QuarlenMaskList>(Show(MaskList("Layers").At(Anchor::Center)));
    list.Init({{"Low", Flags::Value0}, {"Top", Flags::Value31}, {"Pair", Flags::Value1 | Flags::Value2}}, false);
    list.ShowDropdown();
    Listen(list.onChanged, "changed");
    // An option is ticked if it has a bit in common with the value: Low shares nothing, Top shares
    // Value31, and Pair shares Value2 though its Value1 is not set.
    list.SetSelectedFlags(Flags::Value31 | Flags::Value2, true);
    RunFrames();
    const auto ticked = [&] {
        std::vector<bool> on;
        for (const auto& view : list.GetNode().GetComponentsInChildren<QuarlenMaskItemViewBase>())
            on.push_back(view->selector->IsOn());
        return on;
    };
    EXPECT_EQ(ticked(), (std::vector<bool>{false, true, true}));

    // Index 1 is Top. With false as the second argument the change is silent, so the one event
    // heard is that of SetSelectedFlags above.
    list.Unselect(1, false);
    EXPECT_EQ(list.SelectedFlags(), Flags::Value2);
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Heard().size(), 1u);
}

TEST(Presets, AnAnimationIsOneObjectNamedAfterItsKind) {
    const auto group = FromJson<UIAnimationsGroupPresset>(
        Json::Parse(R"({"OnSelectAnimations": [{"Scale": {"scale": [2, 2, 1]}}, {"Color": {"color": "#ff0000"}}]})"),
        {.refuseUnknown = true});
    ASSERT_EQ(group.onSelectAnimations.size(), 2u);
    EXPECT_EQ(dynamic_cast<const UIAnimationScalePresset&>(*group.onSelectAnimations[0]).scale, Vec3(2, 2, 1));
    EXPECT_TRUE(group.onDeselectAnimations.empty());
    EXPECT_EQ(ToJson(group), ToJson(FromJson<UIAnimationsGroupPresset>(ToJson(group))));

    // These fail in turn by an unknown kind, by two kinds in one object and by a field that the
    // kind does not have.
    for (const char* wrong : {R"([{"Spin": {}}])", R"([{"Scale": {}, "Color": {}}])", R"([{"Scale": {"size": 2}}])"})
        EXPECT_THROW(FromJson<UIAnimationsGroupPresset>(
                         Json::Parse(fmt::format(R"({{"OnSelectAnimations": {}}})", wrong)), {.refuseUnknown = true}),
                     JsonError)
            << wrong;
}

TEST_F(Widgets, AnImagePresetAppliedTwiceAddsItsEffectsOnceAndABlurLastsWhileItIsSeen) {
    UIImagePreset gradient{
        .pressetType = BackgroundPressetType::Gradient, .color = colors::black, .color2 = color::accent};
    UIImagePreset blur{.pressetType = BackgroundPressetType::Blur, .sceneObjectName = "Frosted", .color = color::scrim};
    Node& node = Show(Element("Backdrop").With<UiImage>());
    UiImage& image = *node.GetComponent<UiImage>();
    for (const UIImagePreset* preset : {&gradient, &gradient, &blur, &blur})
        EXPECT_TRUE(preset->ApplyPreset(node, true));
    EXPECT_EQ(image.gradient->to, color::accent);
    EXPECT_EQ(image.color, color::scrim);
    EXPECT_EQ(node.name, "Frosted");
    EXPECT_EQ(node.GetComponents<KawaseBlurController>().size(), 1u);

    RunFrames();
    EXPECT_EQ(Renderer::Get().backdropBlurs, 1);
    node.GetOrAddComponent<UiGroup>().alpha = 0;
    RunFrames();
    EXPECT_EQ(Renderer::Get().backdropBlurs, 0);
    node.GetOrAddComponent<UiGroup>().alpha = 1;
    RunFrames();
    // No frame runs before the count is read again, so the blur must give up its place during the
    // destruction itself.
    node.DestroyNow();
    EXPECT_EQ(Renderer::Get().backdropBlurs, 0);

    EXPECT_FALSE(blur.ApplyPreset(Node::Create("Bare"), false));
    EXPECT_LOGGED("Parent must have a Image Component to apply this Image Preset");
}

TEST(Countdowns, ReadCoarserTheFurtherOffTheEndIs) {
    using namespace std::chrono_literals;
    // At 119 seconds the text names no numbers any more; the longer times show two units: 125 s is
    // 2 * 60 + 5, and 51 h is 2 * 24 + 3.
    const std::pair<TimeSpan, const char*> cases[] = {{-1s, "Auction Complete"}, {119s, "Ending Soon"},
                                                      {125s, "2 Min 5 Sec"},     {13h + 7min, "13 Hours 7 Min"},
                                                      {29h, "1 Day 5 Hours"},    {51h, "2 Days 3 Hours"}};
    for (const auto& [left, text] : cases)
        EXPECT_EQ(UITimeoutViewHelper::TimeLeftText(left), text);
}

} // namespace
} // namespace game::kit
