#include "engine/assets/assets.h"
#include "engine/base/system/folders.h"
#include "engine/ui/canvas.h"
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

struct Form : Component {
    void Touch() { ++touches; }
    void Send(const std::string& text) { sent = text; }

    int touches = 0;
    std::string sent;
    Ref<Counter> counter;
    Ref<engine::TextField> field;
    Ref<ScrollView> list;
    std::vector<Ref<engine::Button>> buttons;
};

void LayoutCounter(Counter& counter) {
    Build(counter, Row({Button("More").OnClick(&Counter::Add, 5).OnClick(&Form::Touch)}));
}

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

class Kit : public SceneTest {
protected:
    Assets assets{BakedFolder()};
    Input input;
    Ui ui;
    Node& screens = Canvas::Create("Screens").GetNode();
    Form& form = *Node::Create("Form", {}, LaidOut(&LayoutForm)).GetComponent<Form>();

    Kit() { form.GetNode().SetParent(screens, Keep::LocalPose); }
};

TEST_F(Kit, ListenersBindToTheNearestOwnerAndOutlastUnsubscribeAll) {
    form.buttons[0]->onClick.UnsubscribeAll();
    form.buttons[0]->Press();
    EXPECT_EQ(form.counter->count, 5);
    EXPECT_EQ(form.touches, 1);

    EXPECT_THAT([&] { Button("Lost").OnClick(&Form::Touch).AddTo(screens); }, FailsWith("is not within a"));
}

TEST_F(Kit, APopUpThatFadesInIsReadyForTypingOnceItIsShown) {
    UiGroup& group = PartOf<UiGroup>(form.GetNode());
    group.alpha = 0;
    group.interactable = false;
    RunFrames(2);
    input.onText.Raise("early");
    group.alpha = 1;
    group.interactable = true;
    RunFrames();
    input.onText.Raise("Rita");
    input.ReportKey("enter", true);

    EXPECT_EQ(form.sent, "Rita");
    EXPECT_EQ(form.touches, 1);
    EXPECT_FALSE(input.typing);
}

TEST_F(Kit, ATallPopUpScrollsItsListAndKeepsItsButtonsOnTheScreen) {
    RunFrames();
    const UiRect& done = form.buttons[1]->GetRect();
    EXPECT_EQ(done.VisibleScreenRect(), done.ScreenRect());
    EXPECT_EQ(done.Size(), Vec2(size::popUp - 2 * space::wide, size::control));
    EXPECT_GT(form.list->GetRect().Size().y, size::thumbnail);
    EXPECT_GT(form.list->Range().y, 0);
    EXPECT_GT(form.list->GetRect().ScreenRect().min.y, done.ScreenRect().max.y);
}

TEST_F(Kit, WhatAHudCoversReachesTheScreensEdgesPastTheMarginsOfWhatItAnchors) {
    Finish& finish = *Node::Create("Finish", {}, LaidOut(&LayoutFinish)).GetComponent<Finish>();
    finish.GetNode().SetParent(screens, Keep::LocalPose);
    RunFrames();
    const Rect screen = UiRect::Of(screens).ScreenRect();
    EXPECT_EQ(UiRect::Of(*finish.frames).ScreenRect(), screen);
    const Rect gauge = UiRect::Of(*finish.gauge).ScreenRect();
    EXPECT_GT(gauge.min.x, screen.min.x);
    EXPECT_GT(gauge.min.y, screen.min.y);
    EXPECT_LT(gauge.max.x, screen.max.x);
}

} // namespace
} // namespace game::kit
