/*
 * Plays the dialog system inside the signed-in game: opening, reopening, closing, opening by name,
 * pop-ups under a stopped clock, dropdown lists, the idle timeout and the frame rate display.
 * Notebook is a dialog made for these tests; it records the page of each opening, and its watcher
 * child records the data context handed down to it. Tests mix direct calls on UI() with script
 * lines given to Play, and step the player's frames where a fade or a removal must run on. SetUp
 * signs in first, so the game's own screen lies beneath the dialogs opened here.
 */
#include "engine/async/time.h"
#include "flow/flow_test.h"
#include "game/input/idle_timeout_controller.h"
#include "game/ui/controls/quarlen_dropdown.h"
#include "game/ui/dialogs/dialog_manager.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/status/fps_display.h"

namespace game {
namespace {

struct ContextWatcher : Component, IDataContextReceiver {
    void Init(const std::shared_ptr<IDataContext>& given) override { context = given; }

    Ref<IDataContext> context;
};

struct Notebook : BaseDialogWithGameContext {
    // A page of -1 marks an opening that ran before the game context was set, so comparing the
    // pages also checks that the context comes first.
    void OnOpen(int page) { openings.push_back(ctx ? page : -1); }

    std::vector<int> openings;
    Ref<ContextWatcher> watcher;
};

const DialogTemplate<Notebook> registration([](Notebook& dialog) {
    // The watcher starts inactive, so a context that reaches it shows that handing the context
    // down does not skip inactive children.
    kit::Page(dialog, "Notebook", {kit::Element("Watcher").With<ContextWatcher>().Into(dialog.watcher).Inactive()});
});
// Binds the name to a single int argument; opening by name with no argument, or with a string,
// throws instead.
const OpenedByName<Notebook, int> byName;

// An empty context. Made through CreateChildContext it can reach the game context by its parent;
// made alone it has no parent to ask.
struct Sheet : BaseDataContext {};

class Dialogs : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in"});
    }
};

TEST_F(Dialogs, ClosingTwiceOrDuringTheFadeInHarmsNeitherTheCallerNorASuccessor) {
    int closings = 0;
    const auto first = UI().Open<MessageDialog>(WhenClosed([&] { ++closings; }), "First");
    first->Close();
    const auto second = UI().Open<MessageDialog>("Second");
    // By now a successor of the same type is open, so a second Close must neither run the close
    // action again nor reach the dialog that took the first one's place.
    first->Close();
    player.RunSeconds(1);

    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(first);
    EXPECT_EQ(UI().GetOpenedDialog<MessageDialog>(), second);
    Play({"key Escape", "expect-no Second", "key Down", "expect-focus \"Visit the dealer\""});
}

TEST_F(Dialogs, OpeningAgainReusesTheDialogWithNewArgumentsAndANewCloseAction) {
    std::string closed;
    const auto notebook = UI().Open<Notebook>(WhenClosed([&] { closed += "first"; }), Share(&Context()), 1);
    // The same dialog comes back, and the new close action replaces the old one, so the click on
    // Back appends "second" and nothing else.
    EXPECT_EQ(UI().Open<Notebook>(WhenClosed([&] { closed += "second"; }), Share(&Context()), 2), notebook);
    EXPECT_THAT(notebook->openings, testing::ElementsAre(1, 2));
    EXPECT_EQ(notebook->watcher->context.Find(), &Context());

    Play({"click #Back", "expect-no Notebook"});
    EXPECT_EQ(closed, "second");
    EXPECT_THAT([&] { UI().Open<Notebook>(nullptr, 3); },
                testing::ThrowsMessage<Error>(testing::StartsWith("Game Context is not passed as parameter to")));
}

TEST_F(Dialogs, ByNameADialogTakesItsContextFromTheOneGivenOrItsParentsAndOpensWithoutOneNever) {
    const auto sheet = Context().CreateChildContext(std::make_shared<Sheet>());
    int closings = 0;
    const Ref<BaseDialog> opened = UI().OpenByName("Notebook", WhenClosed([&] { ++closings; }), sheet, 4);
    const auto notebook = UI().GetOpenedDialog<Notebook>();
    ASSERT_TRUE(notebook);
    EXPECT_EQ(opened, Ref<BaseDialog>(notebook));
    EXPECT_EQ(UI().GetOpenedDialog("Notebook"), opened);
    EXPECT_THAT(notebook->openings, testing::ElementsAre(4));
    // The watcher must hold the game context found through the sheet's parent, not the sheet
    // itself.
    EXPECT_EQ(notebook->watcher->context.Find(), &Context());

    UI().OpenByName("Notebook", Share(&Context()), 5);
    EXPECT_THAT(notebook->openings, testing::ElementsAre(4, 5));
    UI().Close("Notebook");
    player.RunSeconds(1);
    EXPECT_EQ(closings, 0) << "opening again keeps only the new close action";
    EXPECT_FALSE(UI().GetOpenedDialog("Notebook"));

    EXPECT_TRUE(UI().CanOpenByName("Notebook", sheet));
    EXPECT_FALSE(UI().CanOpenByName("Notebook", std::make_shared<Sheet>()));
    // A context without a game context above it gives an empty Ref, whereas wrong arguments and an
    // unknown name throw.
    EXPECT_FALSE(UI().OpenByName("Notebook", std::make_shared<Sheet>(), 6));
    EXPECT_FALSE(UI().GetOpenedDialog<Notebook>());
    EXPECT_THAT([&] { UI().OpenByName("Notebook", sheet); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("does not open by its name")));
    EXPECT_THAT([&] { UI().OpenByName("Notebook", sheet, std::string("4")); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("does not open by its name")));
    EXPECT_THAT([&] { UI().OpenByName("Sketchbook", sheet, 4); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no dialog is registered as Sketchbook")));
}

TEST_F(Dialogs, ASingleDialogHidesTheActiveOneEvenMidFadeAndInAPausedGame) {
    const auto notebook = UI().Open<Notebook>(Share(&Context()), 1);
    player.RunFrames(2);
    const auto message = UI().OpenSingle<MessageDialog>("Alone");
    // From here scaled time stands still, so Notebook can be hidden within 30 frames only if
    // hiding does not wait for it.
    Time::SetScale(0);
    player.RunFrames(30);
    EXPECT_FALSE(notebook->IsOpened());

    Play({"click OK", "expect Notebook"});
    player.RunFrames(2);
    EXPECT_FALSE(message);
    Play({"key Escape", "expect-no Notebook"});
}

TEST_F(Dialogs, APausedOrAlmostStoppedGameShowsAndClosesAPopUpAtOnce) {
    // At 1e-5 one second of scaled time takes 100,000 real ones, so testing the scale for exactly
    // zero would not be enough.
    for (const float scale : {0.0f, 1e-5f}) {
        Time::SetScale(scale);
        int closings = 0;
        UI().Open<MessageDialog>(WhenClosed([&] { ++closings; }), "Frozen");
        Play({"click OK", "expect-no Frozen"});
        EXPECT_EQ(closings, 1) << scale;
    }
    Time::SetScale(1);
}

TEST_F(Dialogs, AYesMayAskAFurtherQuestion) {
    int sold = 0;
    // The further question is opened from within the first one's yes action. Closing the first
    // must not take along the dialog of the same type that its action has just opened.
    UI().Open<AreYouSureDialog>("Sell?", [&] { UI().Open<AreYouSureDialog>("Really?", [&] { ++sold; }); });
    Play({"click Yes", "expect Really?", "click Yes", "expect-no Really?"});
    EXPECT_EQ(sold, 1);
}

TEST_F(Dialogs, AnOpenListThatGoesWithItsDialogNoLongerTakesTheBackKey) {
    const auto host = UI().Open<MessageDialog>("Host");
    QuarlenDropdown& list = kit::PartOf<QuarlenDropdown>(kit::OptionDropdown().AddTo(host->GetNode()));
    list.Init<QuarlenDropdownOption>({{"One"}, {"Two"}});
    player.RunSeconds(1);
    list.ShowDropdown();
    // The list is still open here. If it kept its hold on the back key, the Escape below would go
    // to it and Later would stay.
    host->Close();
    player.RunSeconds(1);

    UI().Open<MessageDialog>("Later");
    Play({"wait 1", "key Escape", "expect-no Later"});
}

TEST_F(Dialogs, AnOpenListsKeysStayWithinItsOptionsInTheirOrder) {
    const auto host = UI().Open<MessageDialog>("Host");
    QuarlenDropdown& list = kit::PartOf<QuarlenDropdown>(kit::OptionDropdown().AddTo(host->GetNode()));
    list.Init<QuarlenDropdownOption>({{"One"}, {"Two"}, {"Three"}});
    player.RunSeconds(1);
    list.ShowDropdown();
    const auto chosen = [] {
        const Ref<Node> selected = Focus::Get().Selected();
        const auto view = selected ? selected->GetComponent<QuarlenDropdownItemViewBase>() : nullptr;
        // -1 stands for no selection, and also for a selected node that is not an option of the
        // list.
        return view ? view->index : -1;
    };
    Play({"wait 0.5", "key Up", "wait 0.5"});
    EXPECT_EQ(chosen(), 0) << "nothing lies above the first";
    // Three presses for two steps: the index goes from 0 to 1 to 2, and the third press must leave
    // it at 2.
    Play({"key Down", "wait 0.3", "key Down", "wait 0.3", "key Down", "wait 0.3"});
    EXPECT_EQ(chosen(), 2) << "nor below the last";
}

TEST_F(Dialogs, ADialogsPartsAnswerToTheManagerThatBuiltItAndOthersToTheGames) {
    const auto other = std::make_shared<DialogManager>(Node::Create("Other dialogs"));
    const auto notebook = other->Open<Notebook>(Share(&Context()), 1);
    EXPECT_EQ(&notebook->UI(), other.get());
    EXPECT_EQ(&notebook->GetNode().AddComponent<UIBaseElement>().UI(), &UI()) << "made after the dialog";
    EXPECT_EQ(&UI().Open<MessageDialog>("Mine")->UI(), &UI());
}

TEST_F(Dialogs, EveryPressPutsTheIdleTimeoutOff) {
    int timeouts = 0;
    Node::Create("Idle").AddComponent<IdleTimeoutController>().Init(3, [&] { ++timeouts; }, true);
    // Six seconds pass against a limit of 3, yet no gap between presses exceeds 2. The quiet
    // stretch that follows is longer than two limits and must still give a single timeout.
    Play({"wait 2", "key Q", "wait 2", "key Q", "wait 2"});
    EXPECT_EQ(timeouts, 0);
    Play({"wait 8"});
    EXPECT_EQ(timeouts, 1);
}

TEST_F(Dialogs, TheFrameRateIsANumberFromTheStart) {
    FPSDisplay::CreateInstance();
    for (int frame = 0; frame < 90; ++frame) {
        player.RunFrames();
        // Lower-cased, so that NaN and INF match as well. The text is read after every frame
        // because a rate divided by no elapsed time would show only at the very start.
        ASSERT_THAT(ToLower(FPSDisplay::ins->label->GetText()), testing::Not(testing::ContainsRegex("nan|inf|-[0-9]")));
    }
    EXPECT_THAT(FPSDisplay::ins->label->GetText(), testing::HasSubstr("60"));
}

} // namespace
} // namespace game
