/*
 * Builds the widget trees of the bet dialog, the contest dialog and one row in the list of rounds.
 * Into ties a widget to a reference in the dialog or row, and through that reference the owner
 * later changes what the widget shows. Input goes the other way: clicks and slider moves call the
 * dialog's methods through member pointers such as Bet::OnChangeBet. The two constants at
 * namespace scope tie the layouts to their dialog types, while the row layout is handed to the
 * contest dialog as a template.
 */
#include "game/events/hopping/screens/hopping_dialogs.h"
#include "game/events/screens/event_hud_widgets.h"
#include "game/events/screens/event_result_widgets.h"
#include "game/input/screens/elements/hydraulics_controls.h"
#include "game/ui/widgets/player_panels.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

using Bet = HoppingBetDialog;
using Contest = GameplayHoppingDialog;

// The slider moves in whole numbers from 0 to wire::hoppingMaxBet and starts at half of it: a
// limit of 1000 would start at 500. The caption at its upper end comes from the same constant, so
// the two cannot disagree.
void LayoutBet(Bet& dialog) {
    PopUp(dialog, "Hopping contest", {
        Row({
            Column({Caption("You"), Widget(&UIProfileView::Layout).Into(dialog.profileWidget)}).Grow(),
            Heading("VS").Accent(),
            Column({Caption("Opponent"), Widget(&UIProfileView::Layout).Into(dialog.opponentProfileWidget)}).Grow(),
        }).Gap(space::loose),
        Divider(),
        Row({Label("Your stake").Grow(), Heading("750").Accent().Into(dialog.currentBet)}),
        Slider(0, wire::hoppingMaxBet, wire::hoppingMaxBet * 0.5f).WholeNumbers().Into(dialog.betSlider)
            .OnChange(&Bet::OnChangeBet),
        Row({Caption("0").Grow(), Caption(std::to_string(wire::hoppingMaxBet))}),
        Caption("Win two rounds out of three and the stake is paid to you; lose, and it is gone."),
        Row({Widget(&CurrencyPanel::Layout).Into(dialog.currencyWidget), Spacer()}),
        Actions({
            Button("Another opponent", Icon::Replay).OnClick(&Bet::SelectRandomOpponent),
            Button("Play", Icon::PlayArrow).Primary().Focused().OnClick(&Bet::PlayHopping),
        }),
    });
}

// Both sides share this column, so they differ only in the references passed in and in the anchor
// the caller adds. The references are taken by address of the dialog's own fields, not as copies,
// so that Into fills the dialog itself.
Element Side(Ref<UiRect>& panel, Ref<UiText>& name, Ref<UiImage>& bar, Ref<UiText>& height, Ref<UiText>& jumps) {
    return Column({
        Label().Shadowed().OneLine().Into(name),
        Row({
            Figure("0").Shadowed().Into(height),
            Caption("height").Shadowed(),
        }),
        ProgressBar().Into(bar),
        Caption("JUMPS: 0").Shadowed().Into(jumps),
    }).Gap(space::tight).Padding(space::normal).Background(color::panel).Width(size::card).Into(panel);
}

// What is active here is the view before the first round: help text and start button are there,
// the round list and the hop buttons are not. The help text and the first clock value spell out
// ten seconds and two rounds, so they have to be edited along with roundSeconds and the winning
// rule.
void LayoutContest(Contest& dialog) {
    Hud(dialog, {
        Column({
            Heading().Accent().Shadowed().Centered().Into(dialog.nextRoundText),
            Column({Figure("0:10").Shadowed().Centered().Into(dialog.timeToEndGameText)})
                .Into(dialog.layoutGameplay),
        }).AlignItems(Align::Center).At(Anchor::Top),
        Side(dialog.playerPanel, dialog.playerNameText, dialog.playerHeightSlider, dialog.playerHeightText,
             dialog.playerJumpsCountText).At(Anchor::Left),
        Side(dialog.opponentPanel, dialog.opponentNameText, dialog.opponentHeightSlider, dialog.opponentHeightText,
             dialog.opponentJumpsCountText).At(Anchor::Right),
        IconButton(Icon::Pause, "Pause").Styled(Emphasis::Overlay).Unfocusable().OnClick(&Contest::Pause)
            .At(Anchor::TopRight),
        Column({
            Label("Hop your front wheels as high as you can in ten seconds.").Shadowed().Centered(),
            Caption("Keypad 8 or the hop buttons. The higher front end takes the round; two rounds win.")
                .Shadowed().Centered(),
        }).AlignItems(Align::Center).Into(dialog.helpPanelView).At(Anchor::Center, {0, -160}),
        Column({
            Section("Rounds", {Column().Gap(space::tight).Into(dialog.resultsContent)}),
        }).Padding(space::normal).Background(color::panel).Width(size::panel).Inactive()
            .Into(dialog.resultsWindow).At(Anchor::Center, {0, 40}),
        Button("Start the round", Icon::PlayArrow).Primary().Focused().OnClick(&Contest::OnStartButtonPressed)
            .Into(dialog.startRoundButton).At(Anchor::Bottom),
        HopPanel().Inactive().Into(dialog.joystickView).At(Anchor::BottomRight),
    }, {
        Widget(&CountdownTopDownAnimationWidget::Layout).Fill().Into(dialog.countdownWidget),
        Widget(&HoppingGameEndWidget::Layout).Fill().Hidden().Into(dialog.gameEndWidget),
    });
    // Stores only how a row is built; the resultsContent column starts out empty.
    dialog.resultTemplate = &RoundResultsPanel::Layout;
}

const DialogTemplate<Bet> bet(&LayoutBet);
const DialogTemplate<Contest> contest(&LayoutContest);

} // namespace
} // namespace game::kit

namespace game {

void RoundResultsPanel::Layout(RoundResultsPanel& row) {
    using namespace kit;
    Build(row, Row({
                   Label().Grow().Into(row.roundNumber),
                   Widget(&HoppingResultsViewWidget::Layout).Width(size::thumbnail).Into(row.hoppingResultPlayer),
                   Widget(&HoppingResultsViewWidget::Layout).Width(size::thumbnail).Into(row.hoppingResultOpponent),
               })
                   .Gap(space::normal)
                   .Padding(space::normal, space::tight)
                   .Background(color::card)
                   .With<UiGroup>([&row](UiGroup& group) { row.uiGroup = group; }));
}

} // namespace game
