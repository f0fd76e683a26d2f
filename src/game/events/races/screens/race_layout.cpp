/*
 * Builds the looks of the race screens and of their two shared widgets. Each layout function
 * describes a tree of elements and, through Into, With and Edit, stores the parts in the fields of
 * the dialog or widget that its code later shows, hides and moves. The two template objects at the
 * end tie each dialog type to its function. A field that a dialog uses must therefore be filled
 * here.
 */
#include "game/events/races/screens/race_dialogs.h"
#include "game/events/screens/event_hud_widgets.h"
#include "game/events/screens/event_result_widgets.h"
#include "game/events/screens/hud_widgets.h"
#include "game/input/screens/elements/driving_controls.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/events/freeride/screens/minimap_small.h"

namespace game::kit {
namespace {

/// The corner map and the speed, top left, as while driving freely.
Element Gauges(Ref<MinimapSmall>& map, Ref<VehicleSpeedWidget>& speed) {
    // With has to come before Edit: it sets `speed`, through which Edit then stores the text. Both
    // references lead to fields of the dialog and not to locals, so the lambdas stay valid after
    // this function returns.
    return Column({
        Widget(&MinimapSmall::Layout).Height(size::tile).Into(map),
        Title("0 KM/H").Shadowed().With<VehicleSpeedWidget>([&speed](VehicleSpeedWidget& widget) { speed = widget; })
            .Edit<UiText>([&speed](UiText& text) { speed->speedText = text; }),
    }).Gap(space::tight).Padding(space::normal).Background(color::panel).Width(size::card);
}

// Gathered into one element so that a dialog can take all the controls off the screen at once,
// through controllsPanel, when the race ends.
Element DrivingControls() {
    return Stack({SteeringArrows(), Pedals(), Gears()}).Fill();
}

// The timer, the progress and the added time share raceGameplayPanel, because the countdown hides
// them together and shows them together at the start. The gauges, the pause button and the driving
// controls stay outside it and so remain during the countdown. The flag starts inactive and is
// switched on by LateUpdate when there is a gate in front of the camera.
void LayoutRace(RaceDialog& dialog) {
    Hud(dialog, {
        Gauges(dialog.minimap, dialog.speedWidget).At(Anchor::TopLeft),
        Column({
            Widget(&TimerWidget::Layout).Into(dialog.timerWidget),
            Widget(&ProgressWidget::Layout).Into(dialog.progressWidget),
            Widget(&CheckPointAddTimeWidget::Layout).Into(dialog.checkpointAddTimeWidget),
        }).AlignItems(Align::Center).Gap(space::tight).Into(dialog.raceGameplayPanel).At(Anchor::Top),
        IconButton(Icon::Pause, "Pause").Styled(Emphasis::Overlay).Unfocusable().OnClick(&RaceDialog::Pause)
            .At(Anchor::TopRight),
        DrivingControls().Into(dialog.controllsPanel),
        Stack({Symbol(Icon::Flag, size::largeIcon).Accent().Shadowed().At(Anchor::Center)})
            .Size(size::largeIcon).Inactive().Into(dialog.checkpointUIElement),
    }, {
        Widget(&StartCountdownTimerWidget::Layout).Fill().Into(dialog.startCountdownTimerWidget),
        Widget(&EndGameEventPhrasesWidget::Layout).Fill().Into(dialog.endGameEventPhrasesWidget),
        Widget(&UIEndRaceTimeAnimatedWidget::Layout).At(Anchor::Center, {0, -140}).Into(dialog.totalEndRaceTimeWidget),
        Widget(&ResultTopWidget::Layout).At(Anchor::Top, {0, space::screenEdge}).Into(dialog.resultTopWidget),
    });
}

// The welcome panel and gameplayWindow take turns: OnOpen shows the first, PrepareGameToStart the
// second. The start button has the focus, and the pause button is unfocusable so that it cannot
// take it away. The tracker fills the screen because its pointer is placed in screen pixels and
// may stand anywhere on it.
void LayoutNavigation(NavigationRaceDialog& dialog) {
    using Navigation = NavigationRaceDialog;
    Hud(dialog, {
        Gauges(dialog.minimap, dialog.speedWidget).At(Anchor::TopLeft),
        Column({
            Widget(&TimerWidget::Layout).Into(dialog.timerWidget),
            Row({
                Widget(&CheckpointsWidget::Layout).Into(dialog.checkpointsWidget),
                Widget(&ScorePTSWidget::Layout).Into(dialog.scorePtsWidget),
            }).Gap(space::wide),
            Widget(&CheckpointAddScoreWidget::Layout).Into(dialog.checkpointAddScoreWidget),
        }).AlignItems(Align::Center).Gap(space::tight).Into(dialog.gameplayWindow).At(Anchor::Top),
        IconButton(Icon::Pause, "Pause").Styled(Emphasis::Overlay).Unfocusable().OnClick(&Navigation::Pause)
            .At(Anchor::TopRight),
        DrivingControls().Into(dialog.controllsPanel),
        Widget(&CheckpointTrackerWidget::Layout).Fill().Into(dialog.checkpointTrackerWidget),
        Panel({
            Heading("Across town"),
            Text("Drive from marker to marker as the map shows the way. Each marker is worth less the longer you "
                 "take, and more the further you have come."),
            Button("Start the race", Icon::PlayArrow).Primary().Focused().OnClick(&Navigation::PrepareGameToStart),
        }).Width(size::panel).Into(dialog.welcomePanel).At(Anchor::Center),
    }, {
        Widget(&EndGameEventPhrasesWidget::Layout).Fill().Into(dialog.endGameEventPhrasesWidget),
    });
}

// Static objects, built as the program starts; the layout functions have no other caller in this
// namespace.
const DialogTemplate<RaceDialog> race(&LayoutRace);
const DialogTemplate<NavigationRaceDialog> navigation(&LayoutNavigation);

} // namespace
} // namespace game::kit

namespace game {

// The black bars start hidden and the background clear, so nothing shows until Init brings up the
// bars and colours the background for a win or a loss. The background is needed even while clear,
// as it supplies the image that Edit stores in imageBackground.
void EndGameEventPhrasesWidget::Layout(EndGameEventPhrasesWidget& widget) {
    using namespace kit;
    Build(widget, Stack({
                          Widget(&BlackFramesAnimated::Layout).Fill().Hidden().Into(widget.blackFrames),
                          Stack({Widget(&AnimatedTextWidget::Layout).Fill().Into(widget.animatedTextWidget)})
                              .Height(size::tile * 0.75f)
                              .Background(colors::clear, 0)
                              .Edit<UiImage>([&widget](UiImage& image) { widget.imageBackground = image; })
                              .At(Anchor::Center),
                      })
                      .Fill());
}

// The arrow and the ring lie on the same spot under pointerUI, so LateUpdate moves and turns that
// one node and only chooses which of the two is active. The arrow drawn points right, which
// matches 0 degrees in Place. The node starts inactive until there is a target to follow.
void CheckpointTrackerWidget::Layout(CheckpointTrackerWidget& widget) {
    using namespace kit;
    Build(widget, Stack({
                          Stack({
                              Symbol(Icon::ArrowForward, size::largeIcon).Accent().Shadowed().At(Anchor::Center)
                                  .Into(widget.arrowImage),
                              Symbol(Icon::Adjust, size::largeIcon).Accent().Shadowed().At(Anchor::Center)
                                  .Into(widget.roundedImage),
                          }).Size(size::largeIcon).Inactive().Into(widget.pointerUI),
                      })
                      .Fill());
}

} // namespace game
