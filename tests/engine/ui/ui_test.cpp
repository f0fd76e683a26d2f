/*
 * Checks interface controls on a canvas, from rectangles and layout through text to pointer input
 * and scrolling. Each test that needs controls builds them under one root, and those about
 * pointers report events through the shared input. Sizes set by a layout are read after RunFrames,
 * while clicks and setters are checked with no frame between.
 */
#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/base/system/folders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/pointer_relay.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/ui.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing;
using namespace testing_support;
using enum PointerInput::Kind;

class Screens : public SceneTest {
protected:
    static UiRect& AddRect(Node& parent) { return UiRect::Of(parent.AddChild("Rect")); }

    template <class T>
    T& Add() {
        return AddRect(root).GetNode().AddComponent<T>();
    }

    // Press and release land on the same pixel with no frame between them, so the click has had
    // its effect when this returns.
    void Click(Vec2 pixel) {
        input.ReportPointer({Down, pointer_id::leftMouse, pixel});
        input.ReportPointer({Up, pointer_id::leftMouse, pixel});
    }

    // Members are built in this order and destroyed in reverse, so the canvas is created while
    // assets, input and ui already stand.
    Assets assets{BakedFolder()};
    Input input;
    Ui ui;
    Node& root = Canvas::Create("Canvas").GetNode();
    // A control added under the root covers this point until it is moved, so a press here hits it.
    const Vec2 middle = Canvas::referenceSize / 2.0f;
};

TEST_F(Screens, RectanglesFollowTheirAnchorsAndTheirNodes) {
    UiRect& panel = AddRect(root);
    UiRect& corner = AddRect(panel.GetNode());
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    // The canvas is 1920 by 1080 with y going up, so a top inset of 50 leaves 1080 - 50 = 1030.
    // The corner hangs 10 in from there, at (1910, 1020).
    panel.Stretch({.left = 100, .top = 50});
    EXPECT_EQ(panel.ScreenRect(), (Rect{{100, 0}, {1920, 1030}}));
    EXPECT_THAT(corner.WorldCorners()[2], IsNear(Vec2(1910, 1020)));

    // Moving the node rewrites its anchored offset against the panel as it stands now: 1900 - 1920
    // = -20 and 1020 - 1030 = -10. The stretch that follows must keep that offset; measured after
    // it, the height would give -60.
    corner.GetNode().SetPosition({1900, 1020, 0});
    panel.Stretch();
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-20, -10)));
}

TEST_F(Screens, AColumnFitsItsWrappedTextAndFollowsChanges) {
    auto& column = Add<LinearLayout>();
    column.Edit() = {.padding = Insets::All(10), .spacing = 5};
    column.GetRect().SetSize({200, 0});
    column.GetRect().EditHints().fitHeight = true;
    UiRect& box = AddRect(column.GetNode());
    box.EditHints().height = 30;
    const TextStyle style{.font = Assets::Require<Font>("Fonts/Text"), .size = 20, .lineSpacing = 1};
    auto& text = AddRect(column.GetNode()).GetNode().AddComponent<UiText>("One", style, colors::white);

    RunFrames();
    // Padding 10, box 30, spacing 5, one text line of 20 and padding 10 make 75.
    EXPECT_EQ(column.GetRect().Size().y, 75);
    text.SetText("Far too long for just one line");
    box.GetNode().SetActive(false);
    RunFrames();
    // The inactive box drops out together with its spacing, and the text wraps to two lines: 10 +
    // 2 * 20 + 10 = 60.
    EXPECT_EQ(column.GetRect().Size().y, 60);
    EXPECT_FALSE(text.IsCutShort());

    text.EditStyle().wraps = false;
    RunFrames();
    EXPECT_TRUE(text.IsCutShort());
    // Given a smaller size to go down to, the text shrinks to fit instead of being cut, and the
    // answer changes without another frame.
    text.EditStyle().minSize = 8;
    EXPECT_FALSE(text.IsCutShort());
    EXPECT_LT(text.FittedSize(), 20);
}

TEST_F(Screens, WhatFitsItsContentButStaysInsideTakesTheRoomFromWhereItStandsAndFollowsIt) {
    UiRect& room = AddRect(root);
    room.SetSizeDelta({400, 300});
    auto& column = AddRect(room.GetNode()).GetNode().AddComponent<LinearLayout>();
    UiRect& panel = column.GetRect();
    panel.SetAnchors({0.5f, 1}, {0.5f, 1});
    panel.SetPivot({0.5f, 1});
    panel.SetAnchoredPosition({0, -50});
    LayoutHints& hints = panel.EditHints();
    hints.ignoreLayout = hints.fitWidth = hints.fitHeight = hints.staysInside = true;
    AddRect(column.GetNode()).EditHints() = {.width = 500, .height = 1000};

    RunFrames();
    // The content asks for 500 by 1000. Width is held to the room's 400, and height to what is
    // left below the panel's top: 300 - 50 = 250.
    EXPECT_EQ(panel.Size(), Vec2(400, 250));
    room.SetSizeDelta({400, 200});
    RunFrames();
    EXPECT_EQ(panel.Size(), Vec2(400, 150));
    panel.EditHints().staysInside = false;
    RunFrames();
    EXPECT_EQ(panel.Size(), Vec2(500, 1000));
}

TEST_F(Screens, TheGamesTypeIsKerned) {
    const std::shared_ptr<Font> font = Assets::Require<Font>("Fonts/Text");
    // At size 100 these pairs must close up by more than 2 and less than 20, while two straight
    // stems get no kerning.
    EXPECT_THAT(font->Kerning('A', 'V', 100), AllOf(Lt(-2), Gt(-20)));
    EXPECT_THAT(font->Kerning('T', 'o', 100), AllOf(Lt(-2), Gt(-20)));
    EXPECT_EQ(font->Kerning('H', 'H', 100), 0);
}

TEST_F(Screens, KnownTagsAreObeyedAndAllElseIsShown) {
    // A tag that is unknown, or has a value that cannot be read, stays in the text as written.
    // Either order of \r and \n counts as one line break, while \n\n remains two.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Да</b> <color=#f00>red</color>", "Да red"},
        {"<Waiting...> a < b <color=nonsense>", "<Waiting...> a < b <color=nonsense>"},
        {"a\n\rb\r\nc\n\nd", "a\nb\nc\n\nd"},
    };
    auto& text = Add<UiText>();
    for (const auto& [written, shown] : cases) {
        text.SetText(written);
        EXPECT_EQ(text.PlainText(), shown);
    }
    text.SetText("<b>x");
    text.EditStyle().literal = true;
    EXPECT_EQ(text.PlainText(), "<b>x");
}

TEST_F(Screens, TheSwitchesOfAGroupAreIndependent) {
    std::string clicked;
    Add<Button>().onClick.Subscribe([&] { clicked += "under "; });
    auto& group = Add<UiGroup>();
    AddRect(group.GetNode()).GetNode().AddComponent<Button>().onClick.Subscribe([&] { clicked += "over "; });

    // An invisible group still takes the click. One that is not interactable swallows it, so
    // neither button answers. Only when it stops blocking the pointer does the click reach the
    // button under it.
    group.alpha = 0;
    Click(middle);
    group.interactable = false;
    Click(middle);
    group.blocksPointer = false;
    Click(middle);
    EXPECT_EQ(clicked, "over under ");
    EXPECT_TRUE(Pointers::Get().IsOverInterface());
    Click({5, 5});
    EXPECT_FALSE(Pointers::Get().IsOverInterface());
}

TEST_F(Screens, EachFingerKeepsTheControlThatItPressed) {
    std::vector<int> dragged;
    Add<Graphic>().catchesPointer = true;
    root.Child(0).AddComponent<PointerRelay>().onDrag.Subscribe(
        [&](const PointerEvent& event) { dragged.push_back(event.pointerId); });

    // Finger 0 presses on empty canvas, so moving onto the graphic drags nothing. Finger 1 presses
    // the graphic and keeps dragging it after leaving it.
    input.ReportPointer({Down, 0, {5, 5}});
    input.ReportPointer({Down, 1, middle});
    input.ReportPointer({Move, 0, middle});
    input.ReportPointer({Move, 1, {5, 5}});
    EXPECT_THAT(dragged, ElementsAre(1));
}

TEST_F(Screens, SettersRaiseOnlyRealChanges) {
    std::vector<float> values;
    auto& slider = Add<Slider>();
    slider.onValueChanged.Subscribe([&](float value) { values.push_back(value); });
    // The slider is at 0 already, so this raises nothing. Next, 5 is clamped to 1 and raised, 0.5
    // is set silently, and the new range pushes 0.5 up to 2, which is raised.
    slider.SetValue(0);
    slider.SetValue(5);
    slider.SetValueSilently(0.5f);
    slider.SetRange(2, 4);
    EXPECT_THAT(values, ElementsAre(1, 2));

    auto& group = root.AddComponent<ToggleGroup>();
    auto& first = Add<Toggle>();
    auto& second = Add<Toggle>();
    std::vector<bool> states;
    first.onValueChanged.Subscribe([&](bool on) { states.push_back(on); });
    first.JoinGroup(group);
    second.JoinGroup(group);
    // These three calls give the first toggle just two changes, on and then off, so one of them
    // leaves it as it was.
    first.Press();
    first.Press();
    second.SetOn(true);
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(Screens, AFlickedListCoastsAndStopsAtItsEnd) {
    auto& view = Add<ScrollView>();
    view.content = AddRect(view.GetNode());
    view.content->EditHints().height = 500;
    view.SetNormalizedPosition({0, 1});

    input.ReportPointer({Down, 0, middle});
    // Five moves of 30 with a frame after each carry the content 150, and give the list a speed to
    // coast with on release.
    for (int frame = 1; frame <= 5; ++frame) {
        input.ReportPointer({Move, 0, middle + Vec2(0, 30 * frame)});
        RunFrames();
    }
    input.ReportPointer({Up, 0, middle + Vec2(0, 150)});
    EXPECT_FLOAT_EQ(view.Offset().y, 150);
    RunSeconds(2);
    // The list began at 1, so 0 is its far end. The speed must be exactly zero there, not merely
    // small.
    EXPECT_EQ(view.NormalizedPosition().y, 0);
    EXPECT_EQ(view.velocity, Vec2());
}

} // namespace
} // namespace engine
