/*
 * Builds the driving screen, the pause menu and the pop-up of an event, and registers one layout
 * for each of the three dialogs. The builders write the elements they make into the fields of the
 * dialogs and their components, which work with them afterwards. For the driving screen those
 * components are added first, since the elements are stored in them and some of the components
 * refer to one another.
 */
#include "game/events/city/screens/city_game_event_info_widget.h"
#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"
#include "game/input/on_screen/buttons/ui_input_indicator_button_colored.h"
#include "game/input/on_screen/gear_widget.h"
#include "game/input/screens/elements/driving_controls.h"
#include "game/input/screens/elements/hydraulics_controls.h"
#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"
#include "game/ui/widgets/player_panels.h"
#include "game/multiplayer/leaderboards/screens/time_leaderboard_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/vehicle/bed/screens/bed_control_widget.h"
#include "game/vehicle/screens/vehicle_controll_buttons_widget.h"
#include "game/world/audio/screens/mini_player.h"
#include "game/world/cameras/camera_touch_pad.h"
#include "game/events/freeride/screens/car_menu_game_panel.h"
#include "game/events/freeride/screens/fullscreen_map_widget.h"
#include "game/events/freeride/screens/minimap_small.h"
#include "game/events/freeride/screens/events_scroll_view_widget.h"
#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"
#include "game/events/freeride/screens/gameplay_control_dialog.h"

namespace game::kit {
namespace {

using Driving = GameplayControlDialog;
using Pause = FreeridePauseDialog;
using EventInfo = GameplayEventInfoDialog;
using enum PanelSuspensionButtonsEnum;

// Has to match the number of buttons in the row of `CarMenu`, whose width is worked out from it.
constexpr int carMenuButtons = 4;

// The button passes `panel` to `TogglePanel`, so one handler serves the four. It takes no focus,
// which keeps a confirm key pressed while driving from clicking it.
Element PanelButton(std::string text, Icon icon, PanelSuspensionButtonsEnum panel) {
    return Button(std::move(text), icon).Styled(Emphasis::Overlay).Small().Unfocusable().OnClick(&Driving::TogglePanel, panel);
}

// Fills fields of two owners: the map and the speed texts go to the dialog, the gear and the
// revolutions to `gauge`. The progress bar is stored twice, as the tachometer and as its
// `tachometerObjects`.
Element Gauges(Driving& dialog, TachometerWidget& gauge) {
    return Column({
        Widget(&MinimapSmall::Layout).Height(size::tile).Into(dialog.initializer.minimap),
        Row({
            Title("0").Into(dialog.speedText), Caption().OneLine().Grow().Into(dialog.unitText),
            Heading("N").Accent().Into(gauge.gearText),
        }),
        ProgressBar().Into(gauge.tachometer).Into(gauge.tachometerObjects),
    }).Gap(space::tight).Padding(space::normal).Background(color::panel).Width(size::card);
}

/// The switches that slide in from the right edge, below the radio.
Element CarMenu(CarMenuGamePanel& menu) {
    // There is one gap fewer than there are buttons: with buttons of 48 and gaps of 8, 4 * 48 + 3
    // * 8 = 216.
    const float width = carMenuButtons * size::smallControl + (carMenuButtons - 1) * space::tight;
    // Replaces the component's default, so the strip always moves by its whole width and a little
    // more, whatever the sizes in use.
    menu.hiddenPos = Vec3(width + space::normal, 0, 0);
    // The outer box stays in place and clips, while the row inside it slides; that is why the row
    // disappears at the edge. The row is both `content` and `contentCanvasGroup`, so the slide and
    // the blocking of input act on the same node.
    return Stack({
        Row({
            EspButton().Size(size::smallControl).Into(menu.espIndicatorButton),
            CarButton(Icon::Lightbulb, UIInputButtonAction::LIGHT).Size(size::smallControl),
            CarButton(Icon::Warning, UIInputButtonAction::EMERGENCY_LIGHTS).Size(size::smallControl),
            CarButton(Icon::Flare, UIInputButtonAction::NEON_LIGHTS).Size(size::smallControl).Into(menu.neonLightsEnable),
        }).Gap(space::tight).Fill().With<UiGroup>().Into(menu.contentCanvasGroup).Into(menu.content),
    }).Size(width, size::smallControl).Clipped();
}

void LayoutDriving(Driving& dialog) {
    auto& buttons = dialog.GetNode().AddComponent<VehicleControllButtonsWidget>();
    // Its `panelsList` is indexed by the same enum values that the panel buttons pass to
    // `TogglePanel`. A new panel needs both a button and an entry under its value. The panels
    // start inactive, so none is open at first.
    auto& suspension = dialog.GetNode().AddComponent<SuspensionControllsWidget>();
    auto& gauge = dialog.GetNode().AddComponent<TachometerWidget>();
    // Its `OnEnable` uses `content` and `espIndicatorButton`, which `CarMenu` fills further down,
    // so it must not be enabled before the screen is built.
    auto& menu = dialog.GetNode().AddComponent<CarMenuGamePanel>();
    dialog.initializer.vehicleControlButtonsWidget = buttons;
    dialog.initializer.tachometerWidget = gauge;
    dialog.suspensionControls = suspension;
    dialog.vehicleMenuGameWidget = menu;
    // The buttons widget and the dialog share this one component, so both work on the same panels.
    buttons.suspensionControlsWidget = suspension;
    menu.gameplayControlDialog = dialog;

    // Down the right side, each step is one control plus a space: the row of buttons is at the
    // top, the radio one step down and the sliding menu two. With a control of 64 and a space of
    // 16, that is 80 and 160. A change in the height of the top row has to be carried into these
    // offsets.
    Hud(dialog, {
        Gauges(dialog, gauge).At(Anchor::TopLeft),
        Row({
            PanelButton("Hop", Icon::KeyboardDoubleArrowUp, HOPPING),
            PanelButton("Switches", Icon::Height, SWITCHES),
            PanelButton("Sliders", Icon::Tune, LIFTING),
            PanelButton("Bed", Icon::Layers, BED).Into(suspension.bedButtons),
        }).At(Anchor::Top),
        Row({
            CarButton(Icon::Campaign, UIInputButtonAction::HORN_SOUNDS).Size(size::control),
            IconButton(Icon::MoreHoriz, "CarMenu").Styled(Emphasis::Overlay).Unfocusable()
                .OnClick(&CarMenuGamePanel::OpenCloseGamePanel),
            IconButton(Icon::Pause, "Pause").Styled(Emphasis::Overlay).Unfocusable().OnClick(&Driving::Pause),
        }).At(Anchor::TopRight),
        Widget(&MiniPlayer::Layout).At(Anchor::TopRight, {0, size::control + space::normal}),
        CarMenu(menu).At(Anchor::TopRight, {0, 2 * (size::control + space::normal)}),
        // Below the row of panels, clear of the buttons down either side.
        Widget(&AchievementViewer::Layout).Named("Achievements")
            .At(Anchor::Top, {0, size::control + 2 * space::loose}).Into(dialog.achievementViewer),
        SteeringArrows().Into(buttons.leftRightObj),
        SteeringWheel().Into(buttons.steeringWheelObj),
        Stack({Pedals(), Nitro().Into(buttons.nitroButton), Gears().Into(buttons.gearWidget), CarButtons()})
            .Into(buttons.otherButtons),
        SuspensionPanel({
            HopPanel().Inactive().Into(suspension.panelsList[HOPPING]),
            SwitchBox().Inactive().Into(suspension.panelsList[SWITCHES]),
            BedPanel().Inactive().Into(suspension.panelsList[BED]).Into(suspension.bedControlWidget),
        }),
        LiftSticks().Inactive().Into(suspension.panelsList[LIFTING]),
        Widget(&NetworkGameplayWidget::Layout).Fill().Into(dialog.networkGameplayWidget), // only in a room
    });
    AddTouchPad(dialog);
}

void LayoutPause(Pause& dialog) {
    // The menu has a fixed width and the map grows into the rest, both stretched to the full
    // height. Resume holds the focus, so a confirm key goes straight back to driving. The three
    // sky buttons share one handler and differ only in the `SkyType` they pass.
    Page(dialog, "Paused", {
        Row({
            // One scroll for the whole menu: a box of its own for the events showed two of them at a time.
            Column({Scroll(Column({
                Button("Resume", Icon::PlayArrow).Primary().Focused().OnClick(&Pause::Resume),
                MenuButton("Settings", Icon::Settings).OnClick(&Pause::OpenInputSettings),
                MenuButton("Cinematic camera", Icon::Videocam).OnClick(&Pause::OpenCinematicCamera),
                MenuButton("Garage", Icon::Garage).OnClick(&Pause::OpenAreYouSureDialogBeforeGoToGarage),
                Widget(&EventsScrollViewWidget::Layout).Into(dialog.eventsWidget),
                Section("Sky", {
                    Button("Day", Icon::WbSunny).OnClick(&Pause::ChangeSky, SkyType::BLUE_SKY),
                    Button("Sunrise", Icon::WbTwilight).OnClick(&Pause::ChangeSky, SkyType::ORANGE_SKY),
                    Button("Night", Icon::DarkMode).OnClick(&Pause::ChangeSky, SkyType::NIGHT),
                }),
            })).Grow()}).Width(size::sidebar),
            Column({
                Widget(&FullscreenMapWidget::Layout).Named("Map").Grow().Into(dialog.map),
                Caption("Drag to move, turn the wheel to zoom, and double-click for the way there. With the map "
                        "chosen, the arrows or a stick move it, Q and E or the triggers zoom, and Enter or A picks "
                        "what lies under the cross."),
            }).Gap(space::tight).Grow(),
        }).Gap(space::loose).AlignItems(Align::Stretch).Grow(),
    }, {Widget(&MiniPlayer::Layout), Widget(&CurrencyPanel::Layout)});
}

void LayoutEventInfo(EventInfo& dialog) {
    // Start is both the focused button and the one kept in a field, so the dialog can reach it
    // later; "Drive on" simply cancels.
    PopUp(dialog, "Event here", {
        Widget(&CityGameEventInfoWidget::Layout).Into(dialog.gameEventInfoWidget),
        Widget(&TimeLeaderboardWidget::Layout).Into(dialog.leaderboardWidget),
        Actions({
            Button("Drive on", Icon::DirectionsCar).OnClick(&EventInfo::Cancel),
            Button("Start", Icon::PlayArrow).Primary().Focused().Into(dialog.startButton).OnClick(&EventInfo::OnStartGameEventAction),
        }),
    });
}

// These three are not used by name: each is made for its constructor, which takes the layout
// function for the dialog type given.
const DialogTemplate<Driving> driving(&LayoutDriving);
const DialogTemplate<Pause> pausing(&LayoutPause);
const DialogTemplate<EventInfo> eventInfo(&LayoutEventInfo);

} // namespace
} // namespace game::kit
