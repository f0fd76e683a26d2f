/*
 * Builds small pages with the layout kit under a canvas and works them by press, key, pad and
 * pointer. Each layout function fills the Ref fields of its component through Into, and the tests
 * reach the controls by those fields. The Kit fixture supplies a form; the fixtures derived from
 * it add a pad for the on-screen keyboard or a page with a side panel. Positions and focus are
 * settled by frames, so most checks come after RunFrames.
 */
#include "engine/assets/assets.h"
#include "engine/base/system/folders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/on_screen_keyboard.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace game::kit {
namespace {

using namespace testing_support;

struct Counter : Component {
    void Add(int amount) { count += amount; }

    int count = 0;
};

// Keeps a record of what its controls report: how often something was touched and the last text
// submitted.
struct Form : Component {
    void Touch() { ++touches; }
    void Send(const std::string& text) { sent = text; }

    int touches = 0;
    std::string sent;
    Ref<Counter> counter;
    Ref<engine::TextField> field;
    Ref<ScrollView> list;
    // Filled in layout order: 0 is More, from inside the counter, and 1 is Done.
    std::vector<Ref<engine::Button>> buttons;
};

// The two listeners belong to different components: Add to this counter and Touch to a Form
// further up. A counter can therefore be laid out only beneath a Form.
void LayoutCounter(Counter& counter) {
    Build(counter, Row({Button("More").OnClick(&Counter::Add, 5).OnClick(&Form::Touch)}));
}

// The hundred lines of print are far more than a pop-up can show, so the article has to scroll
// while the buttons stay in sight.
void LayoutForm(Form& form) {
    PopUp(form, "Form",
          {Widget(&LayoutCounter).Into(form.counter).Into(form.buttons),
           TextField("Name")
               .Focused()
               .Into(form.field)
               .OnChange(&Form::Touch)
               .On(&engine::TextField::onSubmit, &Form::Send),
           Article(Elements(100, Text("Small print"))).Into(form.list),
           HorizontalList(Elements(20, Tile("Paint", Icon::Brush))), Button("Done").Into(form.buttons)});
}

/// The finish of a contest: a gauge within the margins and frames over the whole screen.
struct Finish : Component {
    Ref<Node> gauge, frames;
};

void LayoutFinish(Finish& finish) {
    Hud(finish, {Stack().Fill().Into(finish.gauge)}, {Stack().Fill().Into(finish.frames)});
}

/// A page with a long list in a panel at its side, whose only control is its last line, and a button under it.
struct SidePanel : Component {
    Ref<ScrollView> list;
    Ref<engine::Button> putBack, buy;
};

void LayoutSidePanel(SidePanel& page) {
    Elements lines(40, Text("A line"));
    lines.push_back(Button("Put back").Into(page.putBack));
    ScenePage(page, "Cart",
              {
                  Panel({List(lines).Into(page.list), Button("Buy").Into(page.buy)})
                      .Width(size::panel)
                      .At(Anchor::TopRight, {space::screenEdge, 0}),
              });
}

class Kit : public SceneTest {
protected:
    // Members are constructed from the top down, so the assets, the input and the Ui stand before
    // the canvas and the form are made. Keep this order.
    Assets assets{BakedFolder()};
    Input input;
    Ui ui;
    Node& screens = Canvas::Create("Screens").GetNode();
    Form& form = *Node::Create("Form", {}, LaidOut(&LayoutForm)).GetComponent<Form>();

    Kit() { form.GetNode().SetParent(screens, Keep::LocalPose); }
};

TEST_F(Kit, ListenersBindToTheNearestOwnerAndOutlastUnsubscribeAll) {
    // Only listeners added later in code are meant to go; those bound by the layout still answer
    // the press, with the 5 given there.
    form.buttons[0]->onClick.UnsubscribeAll();
    form.buttons[0]->Press();
    EXPECT_EQ(form.counter->count, 5);
    EXPECT_EQ(form.touches, 1);

    // No Form stands above this button, so building it fails at once instead of at the first
    // click.
    EXPECT_THAT([&] { Button("Lost").OnClick(&Form::Touch).AddTo(screens); }, FailsWith("is not within a"));
}

TEST_F(Kit, APopUpThatFadesInIsReadyForTypingOnceItIsShown) {
    UiGroup& group = PartOf<UiGroup>(form.GetNode());
    group.alpha = 0;
    group.interactable = false;
    RunFrames(2);
    // The group is neither visible nor interactable yet, so this text must not reach the field.
    input.onText.Raise("early");
    group.alpha = 1;
    group.interactable = true;
    RunFrames();
    input.onText.Raise("Rita");
    input.ReportKey("enter", true);

    EXPECT_EQ(form.sent, "Rita");
    // One change for the whole of Rita, and none for the text that came too early.
    EXPECT_EQ(form.touches, 1);
    EXPECT_FALSE(input.typing);
}

TEST_F(Kit, ATallPopUpScrollsItsListAndKeepsItsButtonsOnTheScreen) {
    RunFrames();
    const UiRect& done = form.buttons[1]->GetRect();
    EXPECT_EQ(done.VisibleScreenRect(), done.ScreenRect());
    // The button takes the pop-up's full width less a wide space on each side.
    EXPECT_EQ(done.Size(), Vec2(size::popUp - 2 * space::wide, size::control));
    EXPECT_GT(form.list->GetRect().Size().y, size::thumbnail);
    // A range above zero means the content is taller than its window, so there is something to
    // scroll.
    EXPECT_GT(form.list->Range().y, 0);
    EXPECT_GT(form.list->GetRect().ScreenRect().min.y, done.ScreenRect().max.y);
}

/// A form with a pad plugged in, whose field was selected when it opened.
class Keyboard : public Kit {
protected:
    using enum engine::OnScreenKeyboard::KeyKind;

    InputDevice& pad = input.AddDevice(DeviceKind::Gamepad, "Pad", std::string(letteredPadLayout));

    Keyboard() { RunFrames(); }

    // Press and release each get a frame of their own, so that the one is handled before the other
    // arrives.
    void Pad(std::string_view button) {
        input.ReportButton(pad, button, 1);
        RunFrames();
        input.ReportButton(pad, button, 0);
        RunFrames();
    }
    // Works on whatever is selected, so the field must have the focus. The Ref is empty if no
    // keyboard came up.
    Ref<engine::OnScreenKeyboard> Open() {
        Pad("buttonSouth");
        return form.field->Keyboard();
    }
    std::string Selected() const { return Focus::Get().Selected()->name; }
    // Each character needs a key on the layout now shown, as KeyFor gives an empty Ref for one
    // that is missing.
    static void Press(const Ref<engine::OnScreenKeyboard>& keyboard, std::u32string_view keys) {
        for (const char32_t key : keys)
            keyboard->KeyFor(key)->Press();
    }
};

TEST_F(Keyboard, APadTypesOnTheKeysAndDoneSubmitsWhatTheFieldTook) {
    const Ref<engine::OnScreenKeyboard> keyboard = Open();
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->title->GetText(), "Name");
    EXPECT_EQ(Selected(), "Key");
    EXPECT_EQ(keyboard->KeyFor('q')->GetNode().name, "Key"); // the first letter takes the selection
    EXPECT_TRUE(keyboard->KeyFor('q')->IsSelected());

    // The direction pad walks the keys and the south button presses one; shift holds for one letter.
    keyboard->KeysOf(Shift)[0]->Press();
    input.ReportStick(pad, "dpad", {1, 0});
    // Back to the centre, so that the direction counts as one move, from Q to W.
    input.ReportStick(pad, "dpad", {});
    EXPECT_TRUE(keyboard->KeyFor('W')->IsSelected());
    Pad("buttonSouth");
    Press(keyboard, U"ee");
    // The field holds Wee with the caret at its end. Left puts the caret between the two e's,
    // Backspace takes the first, and the space then lands between W and e.
    keyboard->KeysOf(Left)[0]->Press();
    keyboard->KeysOf(Backspace)[0]->Press();
    Pad("buttonNorth"); // a space, where the caret stands
    EXPECT_EQ(form.field->GetText(), "W e");
    EXPECT_EQ(keyboard->preview->GetText(), "W e");
    EXPECT_TRUE(form.field->IsEditing());

    keyboard->KeysOf(Done)[0]->Press();
    RunFrames();
    EXPECT_EQ(form.sent, "W e");
    // The Ref turns empty once the keyboard is gone, and the selection goes back to the field that
    // opened it.
    EXPECT_FALSE(keyboard);
    EXPECT_FALSE(form.field->IsEditing());
    EXPECT_EQ(Selected(), "Name");
}

TEST_F(Keyboard, TheFieldsLimitAndMaskHoldAndCancelBringsBackWhatWasThere) {
    form.field->SetText("ab");
    form.field->content = engine::TextField::Content::Password;
    form.field->characterLimit = 4;
    const Ref<engine::OnScreenKeyboard> keyboard = Open();
    keyboard->KeysOf(Symbols)[0]->Press();
    Press(keyboard, U"!@#");
    // Two letters and a limit of four leave room for two of the three symbols, so the # is
    // refused.
    EXPECT_EQ(form.field->GetText(), "ab!@");
    RunFrames();
    EXPECT_EQ(keyboard->preview->GetText(), "••••");

    // The east button cancels: the text from before the keyboard opened returns, and nothing is
    // submitted.
    Pad("buttonEast");
    EXPECT_EQ(form.field->GetText(), "ab");
    EXPECT_FALSE(keyboard);
    EXPECT_EQ(form.sent, "");
}

TEST_F(Keyboard, ADigitFieldGetsDigitsAndTheMachinesKeyboardStillTypes) {
    form.field->content = engine::TextField::Content::Integer;
    const Ref<engine::OnScreenKeyboard> keyboard = Open();
    EXPECT_FALSE(keyboard->KeyFor('q'));
    // The point has a key, but the field refuses it, as it does the x typed on the machine's
    // keyboard; -12 and 3 remain.
    Press(keyboard, U"-12.");
    input.onText.Raise("3x");
    EXPECT_EQ(form.field->GetText(), "-123");

    input.ReportKey("enter", true);
    RunFrames();
    EXPECT_EQ(form.sent, "-123");
    EXPECT_FALSE(keyboard);
}

TEST_F(Keyboard, APointerClickOnTheFieldOpensNoKeysAndOneBesideTheKeysIsDone) {
    const auto click = [&](Vec2 pixel) {
        input.ReportPointer({PointerInput::Kind::Down, pointer_id::leftMouse, pixel});
        input.ReportPointer({PointerInput::Kind::Up, pointer_id::leftMouse, pixel});
        RunFrames();
    };
    // Editing is ended first, so that the click alone accounts for the field being edited below.
    form.field->EndEditing();
    RunFrames();
    click(form.field->GetRect().ScreenRect().Center());
    EXPECT_TRUE(form.field->IsEditing());
    EXPECT_FALSE(form.field->Keyboard());

    // The pad's button brings up the keys even for a field that the pointer has already set to
    // editing.
    const Ref<engine::OnScreenKeyboard> keyboard = Open();
    Press(keyboard, U"ok");
    RunFrames();
    click(keyboard->panel->ScreenRect().min + Vec2(4)); // on the panel, between the keys
    EXPECT_TRUE(keyboard);
    // Near the corner of the screen, outside the panel. Such a click counts as Done, so the text
    // is submitted as the keys close.
    click({2, 2});
    EXPECT_FALSE(keyboard);
    EXPECT_EQ(form.sent, "ok");
}

TEST_F(Keyboard, KeysThatOutliveTheirFieldCloseQuietly) {
    const Ref<engine::OnScreenKeyboard> keyboard = Open();
    // The form reference is of no use from here on, so only the keyboard's own Ref is asked
    // whether it closed.
    form.GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(keyboard);
}

TEST_F(Kit, WhatAHudCoversReachesTheScreensEdgesPastTheMarginsOfWhatItAnchors) {
    Finish& finish = *Node::Create("Finish", {}, LaidOut(&LayoutFinish)).GetComponent<Finish>();
    finish.GetNode().SetParent(screens, Keep::LocalPose);
    RunFrames();
    const Rect screen = UiRect::Of(screens).ScreenRect();
    EXPECT_EQ(UiRect::Of(*finish.frames).ScreenRect(), screen);
    const Rect gauge = UiRect::Of(*finish.gauge).ScreenRect();
    // The gauge is told to fill as well, but it fills only the space within the margins.
    EXPECT_GT(gauge.min.x, screen.min.x);
    EXPECT_GT(gauge.min.y, screen.min.y);
    EXPECT_LT(gauge.max.x, screen.max.x);
}

class Side : public Kit {
protected:
    SidePanel& page = *Node::Create("Side panel", {}, LaidOut(&LayoutSidePanel)).GetComponent<SidePanel>();

    Side() {
        page.GetNode().SetParent(screens, Keep::LocalPose);
        RunFrames();
    }
};

TEST_F(Side, APanelAtTheSideOfAPageScrollsItsListAndKeepsItsButtonOnTheScreen) {
    const Rect screen = UiRect::Of(screens).ScreenRect();
    const Rect buy = page.buy->GetRect().ScreenRect();
    // A rectangle equals its intersection with the screen only if it lies wholly inside.
    EXPECT_EQ(screen.Intersection(buy), buy);
    EXPECT_GT(page.list->GetRect().Size().y, size::tile);
    EXPECT_GT(page.list->Range().y, 0);
}

TEST_F(Side, AListThatShowsNoneOfItsControlsIsEnteredAtTheNearestAndScrollsToIt) {
    // Without this the test would prove nothing: the button has to start out of view, below the
    // forty lines.
    ASSERT_TRUE(page.putBack->GetRect().VisibleScreenRect().IsEmpty());
    EXPECT_EQ(Focus::Get().Nearest(*page.buy, Direction::Up), page.putBack);
    // Moving up from Buy selects the hidden button, and the list scrolls until the whole of it
    // shows. The way down then leads back to Buy.
    page.buy->OnMove(Direction::Up);
    RunFrames();
    EXPECT_TRUE(page.putBack->IsSelected());
    EXPECT_EQ(page.putBack->GetRect().VisibleScreenRect(), page.putBack->GetRect().ScreenRect());
    EXPECT_EQ(Focus::Get().Nearest(*page.putBack, Direction::Down), page.buy);
}

} // namespace
} // namespace game::kit
