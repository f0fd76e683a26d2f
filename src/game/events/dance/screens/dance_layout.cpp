/*
 * Builds the screens of both dances. Each layout function adds the widget, the counters' view and
 * the beat spawner to the dialog's own node, links them, and then describes the elements, whose
 * callbacks fill the widget's lists of items and buttons. The two screens share the counters, the
 * pause button and the start button; the show dance scatters targets around the car, while the
 * classic one has a lane for each move. The templates at the end tie each dialog type to its
 * function.
 */
#include "engine/ui/ui_group.h"
#include "game/events/dance/musical_items_spawn_manager.h"
#include "game/events/dance/screens/classic_dance_dialog.h"
#include "game/events/dance/screens/dance_move_buttons.h"
#include "game/events/dance/screens/dance_move_looks.h"
#include "game/events/dance/screens/show_dance_dialog.h"
#include "game/events/dance/screens/widget_dance_view.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {


// The distance an item covers in one run. The run's duration is fixed in the config, so a longer
// lane makes items faster.
constexpr float laneLength = 1000;
constexpr float laneHeight = 96;
// The items are made once and reused, so this is also the most that one lane can show at a time.
constexpr int itemsPerLane = 3;
constexpr float targetSide = 180;

/// A disc in the accent colour with the move's sign on it, which takes the pointer.
Element Target(Icon icon, float side) {
    // The sign takes half the disc's side, so a side of 180 gives a sign of 90.
    return Element("Target", {Symbol(icon, side / 2).Ink(color::onAccent).At(Anchor::Center)})
        .Background(color::accent, infinity)
        .Size(side)
        .Edit<UiImage>([](UiImage& face) { face.catchesPointer = true; });
}

/// The counters of a dance, in one panel at the top.
Element Counters(WidgetDanceView& view) {
    // Hands its text and its bar to the view through the references, so the view can update them
    // later without searching the screen.
    const auto figure = [](std::string caption, Ref<UiText>& text, Ref<UiImage>& bar) {
        return Column({Caption(std::move(caption)).Muted(), Heading("0%").Into(text), ProgressBar().Into(bar)})
            .Gap(space::tight)
            .Width(size::thumbnail);
    };
    return Row({
               Column({Caption("Score").Muted(), Title("0").Into(view.totalScoreText)}).Width(size::thumbnail),
               Column({Caption("Chain").Muted(),
                       Row({Heading("+0").Accent().Into(view.chainText),
                            Badge("2X").Into(view.multiplierText).ContentInto(view.multiplierBadge)})
                           .Gap(space::tight)})
                   .Width(size::thumbnail),
               figure("Hits", view.percentOfHitsText, view.imageHitsSlider),
               figure("Accuracy", view.percentOfAccuracyText, view.imageAccuracySlider),
               Column({Caption("Time").Muted(), Heading("0:00").Into(view.timeToEndGameText)}).Width(size::avatar),
           })
        .Gap(space::loose)
        .Padding(space::normal)
        .Background(color::panel);
}

Element PauseButton(auto method) {
    return IconButton(Icon::Pause, "Pause").Styled(Emphasis::Overlay).Unfocusable().OnClick(method);
}

Element StartButton(Ref<Node>& into, auto method) {
    // `into` receives the button's node, which the classic widget shows in `Init` and hides when
    // the dance starts.
    return Button("Tap to start", Icon::PlayArrow).Primary().Focused().OnClick(method).ContentInto(into);
}

void LayoutShowDance(GameplayShowDanceDialog& dialog) {
    // The widget is a component of the dialog's node, so the callbacks below can hold a reference
    // to it after this function has returned.
    auto& widget = dialog.GetNode().AddComponent<ShowDanceWidget>();
    auto& view = dialog.GetNode().AddComponent<WidgetDanceView>();
    dialog.showDanceWidget = widget;
    widget.widgetDanceView = view;
    widget.spawner = dialog.GetNode().AddComponent<MusicalItemsSpawnManager>();

    // Targets stand around the car, clear of the counters and the hop buttons.
    const Vec2 places[] = {{-620, 180}, {-330, 300}, {0, 220}, {330, 300}, {620, 180}, {-470, -40}, {470, -40}};
    Elements anchored{Counters(view).At(Anchor::Top)};
    for (const Vec2 place : places)
        anchored.push_back(Target(Icon::TouchApp, targetSide)
                               .With<UiGroup>()
                               .With<ShowDanceItem>([&widget](ShowDanceItem& item) {
                                   // The group is added before the item in the chain above, so the
                                   // item finds it on its node here.
                                   widget.danceShowItems.emplace_back(item);
                                   item.canvasGroup = item.GetNode().GetComponent<UiGroup>();
                               })
                               .At(Anchor::Center, place));
    Elements hops;
    for (const DanceMoveLook& look : danceMoveLooks)
        hops.push_back(IconButton(look.icon, look.name).Size(size::control).Unfocusable().With<HoppingButton>(
            [&widget, move = look.move](HoppingButton& button) {
                // The move is copied into the callback, as the loop's `look` is not captured.
                button.move = move;
                widget.hoppingButton.emplace_back(button);
            }));
    anchored.push_back(Row(std::move(hops)).Gap(space::tight).At(Anchor::BottomRight));
    anchored.push_back(PauseButton(&GameplayShowDanceDialog::Pause).At(Anchor::TopRight));
    anchored.push_back(
        StartButton(widget.tapToStartButton, Bind(&widget, &ShowDanceWidget::OnStartDanceAction)).At(Anchor::Center));
    Hud(dialog, std::move(anchored));
}

/// A lane of one move: its items run from the right end to the left, across the mark in the middle.
Element Lane(ClassicDanceWidget& widget, const DanceMoveLook& look) {
    Elements parts{
        Element("Track").Background(color::panel, infinity).Fill(),
        Element("Mark").Background(colors::white.WithAlpha(0.5f), 0).Size(6, laneHeight).At(Anchor::Center),
    };
    // The row is as wide as the icon, the gap and the track together, which is the width
    // `LayoutClassicDance` gives the stack of lanes.
    return Row({
               Symbol(look.icon).Accent(),
               Stack(std::move(parts))
                   .Size(laneLength, laneHeight)
                   .Edit<UiRect>([&widget, look](UiRect& lane) {
                       // The markers and the items are children of the same node, so their local
                       // positions can be compared directly. With a length of 1000 an item runs
                       // from x = 500 through 0 at the mark to -500.
                       Node& node = lane.GetNode();
                       Node& start = node.AddChild("Start", Vec3(laneLength / 2, 0, 0));
                       Node& middle = node.AddChild("Middle", Vec3(0, 0, 0));
                       Node& end = node.AddChild("End", Vec3(-laneLength / 2, 0, 0));
                       for (int i = 0; i < itemsPerLane; ++i) {
                           Node& itemNode = Target(look.icon, laneHeight - space::tight).AddTo(node);
                           // Placed by its item alone, not by a layout.
                           UiRect& rect = UiRect::Of(itemNode);
                           // Anchors and pivot are all in the centre, so the item is placed by its
                           // middle, and the mark is judged against the middle of the disc.
                           rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
                           rect.SetPivot(Vec2(0.5f));
                           rect.SetSize(Vec2(laneHeight - space::tight));
                           auto& group = itemNode.GetOrAddComponent<UiGroup>();
                           // Hidden until a beat sends it off; `ClassicDanceItem::Init` raises the
                           // alpha to 1.
                           group.alpha = 0;
                           auto& item = itemNode.AddComponent<ClassicDanceItem>();
                           // The move is what a press is compared with, so it must be the one
                           // whose sign the lane shows.
                           item.move = look.move;
                           // All three markers are needed: an item starts at the first, is judged
                           // by its distance from the second and counts as missed at the third.
                           item.startTransform = start;
                           item.midTransform = middle;
                           item.endTransform = end;
                           item.canvasGroup = group;
                           // The items of all lanes go into one list, from which `SpawnItem` picks
                           // at random, so the choice of item is also the choice of lane and move.
                           widget.danceClassicItems.emplace_back(item);
                       }
                   }),
           })
        .Gap(space::normal);
}

void LayoutClassicDance(GameplayClassicDanceDialog& dialog) {
    auto& widget = dialog.GetNode().AddComponent<ClassicDanceWidget>();
    auto& view = dialog.GetNode().AddComponent<WidgetDanceView>();
    dialog.classicDanceWidget = widget;
    widget.widgetDanceView = view;
    widget.spawner = dialog.GetNode().AddComponent<MusicalItemsSpawnManager>();

    Elements lanes;
    // Lanes and buttons both follow `danceMoveLooks`, so they stand in the same order and every
    // lane has its button.
    for (const DanceMoveLook& look : danceMoveLooks)
        lanes.push_back(Lane(widget, look));
    Elements buttons;
    for (const DanceMoveLook& look : danceMoveLooks)
        buttons.push_back(IconButton(look.icon, look.name).Size(size::control).Unfocusable().With<ClassicDanceMoveButton>(
            [&widget, move = look.move](ClassicDanceMoveButton& button) {
                button.move = move;
                // The widget subscribes to the buttons in this list, and the dialog searches it by
                // move when a key is pressed.
                widget.hoppingButton.emplace_back(button);
            }));

    // The height of the stack is written out for four lanes and the three gaps between them, 4 *
    // 96 plus the gaps, so it has to change along with the number of moves. The stack is lifted by
    // the height of a button and a loose gap, which keeps it clear of the move buttons in the
    // corner.
    Hud(dialog, {
        Counters(view).At(Anchor::Top),
        Stack({
            Column(std::move(lanes)).Gap(space::tight),
            Element("Indicator").Background(colors::white, infinity).Size(laneHeight / 3).At(Anchor::Top)
                .Edit<UiImage>([&widget](UiImage& image) { widget.classicDanceIndicator = image; }),
            Heading("").Accent().At(Anchor::Top).Into(widget.percentsTextAnimation),
        }).Size(laneLength + size::icon + space::normal, 4 * laneHeight + 3 * space::tight)
            .At(Anchor::Bottom, {0, size::control + space::loose}),
        Row(std::move(buttons)).Gap(space::tight).At(Anchor::BottomRight),
        PauseButton(&GameplayClassicDanceDialog::Pause).At(Anchor::TopRight),
        StartButton(widget.tapToStartButton, Bind(&widget, &ClassicDanceWidget::OnStartEventAction))
            .At(Anchor::Center),
    });
}

const DialogTemplate<GameplayShowDanceDialog> showDance(&LayoutShowDance);
const DialogTemplate<GameplayClassicDanceDialog> classicDance(&LayoutClassicDance);

} // namespace
} // namespace game::kit
