/*
 * Builds the node tree of the contest results dialog and of the row lists inside it. LayoutResults
 * nests the outcome banner, both lists, the leaderboard and the exit button in one pop-up, and
 * binds each widget to a field of the dialog. ResultsWidget::Layout runs once for the results and
 * once for the rewards, so each list has its own container, icon table and row template.
 */
#include "game/events/screens/universal_results_dialog.h"
#include "game/multiplayer/leaderboards/screens/time_leaderboard_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

using Results = UniversalResultsDialog;

IconsDB RowIcons() {
    const auto icon = [](std::string id, Icon shown, Color tint) { return IconsData{std::move(id), theme::SpriteOf(shown), tint}; };
    return {{
        icon("Experience", Icon::Star, color::accent),
        icon("Gold", theme::goldIcon, color::accent),
        icon("Money", theme::moneyIcon, color::success),
        icon("Rounds", Icon::Flag, color::text),
        icon("Jumps", Icon::KeyboardDoubleArrowUp, color::text),
        icon("Highest jump", Icon::Height, color::text),
        icon("Total time", Icon::Timer, color::text),
        icon("Remaining time", Icon::Timer, color::text),
        icon("Score", Icon::SportsScore, color::text),
        icon("Checkpoints", Icon::Flag, color::text),
        icon("Hits", Icon::TouchApp, color::text),
        icon("Accuracy", Icon::CenterFocusStrong, color::text),
        icon("Correct moves", Icon::DoneAll, color::text),
        icon("Completed waves", Icon::Repeat, color::text),
    }};
}

void LayoutResults(Results& dialog) {
    PopUp(dialog, "", {
        Widget(&WinLoseIndicatorWidget::Layout).Into(dialog.winLoseWidget),
        Row({
            Section("Results", {Widget(&ResultsWidget::Layout).Into(dialog.resultsWidget)}).Grow(),
            Section("Rewards", {Widget(&ResultsWidget::Layout).Into(dialog.rewardsWidget)}).Grow(),
        }).Gap(space::loose).AlignItems(Align::Start),
        Widget(&TimeLeaderboardWidget::Layout).Into(dialog.leaderboardWidget),
        Actions({Button("Back to the city", Icon::DirectionsCar).Primary().Focused().OnClick(&Results::ReturnToFreeride)}),
    }, size::widePopUp);
    Node& frames = Widget(&BlackFramesAnimated::Layout).Fill().Into(dialog.blackFramesAnimated).AddTo(dialog.GetNode());
    // The frames are added to the dialog's own node after the pop-up is built; index 0 puts them
    // ahead of the children already there.
    frames.SetSiblingIndex(0);
}

// Constructed during static initialization; nothing else here refers to LayoutResults, so without
// this object the layout would go unused.
const DialogTemplate<Results> registration(&LayoutResults);

} // namespace
} // namespace game::kit

namespace game {

// Leaves valueOnly at its default, since the same layout serves both lists.
void ResultsWidget::Layout(ResultsWidget& widget) {
    using namespace kit;
    Build(widget, Column().Gap(space::tight).Into(widget.content));
    widget.resultsIconsDB = kit::RowIcons();
    widget.resultItemTemplate = &GameEventItemView::Layout;
}

} // namespace game
