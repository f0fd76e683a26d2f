/*
 * Builds the driving screen and the pause screen of free ride as trees of elements. While a tree
 * is put together, Into hands controls to the fields of the dialog, whose methods later fill them
 * or switch them on and off. Buttons are bound to methods of the dialog by member pointer, so what
 * happens on a click is decided there and not here. The two templates at the end tie the layout
 * functions to their dialog types.
 */
#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"
#include "game/input/on_screen/gear_widget.h"
#include "game/input/screens/elements/driving_controls.h"
#include "game/input/screens/elements/hydraulics_controls.h"
#include "game/social/profiles/screens/player_panels.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/screens/mini_player.h"
#include "game/world/cameras/camera_touch_pad.h"
#include "game/world/freeride/screens/city_map_view.h"
#include "game/world/freeride/screens/gameplay_control_dialog.h"

namespace game::kit {
namespace {

using Driving = GameplayControlDialog;
using Pause = FreeridePauseDialog;
using enum PanelSuspensionButtonsEnum;

// The panel goes on to TogglePanel, which compares it with the keys of panelsList. A value without
// an entry there, such as BED, would hide the open panel and show nothing.
Element PanelButton(std::string text, Icon icon, PanelSuspensionButtonsEnum panel) {
    return Button(std::move(text), icon).Styled(Emphasis::Overlay).Small().Unfocusable().OnClick(&Driving::TogglePanel, panel);
}

// The bar goes into two fields: tachometer, whose fill follows the engine speed, and
// tachometerObjects, which OnOpen shows or hides by the player's setting. The texts 0 and N stand
// until the first Update with a vehicle.
Element Gauges(Driving& dialog) {
    return Column({
        Widget(&CityMapView::LayoutSmall).Height(size::tile).Into(dialog.minimap),
        Row({
            Title("0").Into(dialog.speedText), Caption().OneLine().Grow().Into(dialog.unitText),
            Heading("N").Accent().Into(dialog.gearText),
        }),
        ProgressBar().Into(dialog.tachometer).Into(dialog.tachometerObjects),
    }).Gap(space::tight).Padding(space::normal).Background(color::panel).Width(size::card);
}

// Arrows and wheel are both built, and OnOpen shows the one that fits the steering type. The three
// hydraulics panels start inactive, so none is open until its button is pressed; LiftSticks lies
// outside SuspensionPanel but shares the map, so TogglePanel still closes it for the others. The
// mini player is moved down by the height of a control and a gap, to clear the buttons in the same
// corner.
void LayoutDriving(Driving& dialog) {
    Hud(dialog, {
        Gauges(dialog).At(Anchor::TopLeft),
        Row({
            PanelButton("Hop", Icon::KeyboardDoubleArrowUp, HOPPING),
            PanelButton("Switches", Icon::Height, SWITCHES),
            PanelButton("Sliders", Icon::Tune, LIFTING),
        }).At(Anchor::Top),
        Row({
            CarButton(Icon::Campaign, UIInputButtonAction::HORN_SOUNDS).Size(size::control),
            CarButton(Icon::Warning, UIInputButtonAction::EMERGENCY_LIGHTS).Size(size::control),
            CarButton(Icon::Flare, UIInputButtonAction::NEON_LIGHTS).Size(size::control).With<UiGroup>().Into(dialog.neonLightsEnable),
            IconButton(Icon::Pause, "Pause").Styled(Emphasis::Overlay).Unfocusable().OnClick(&Driving::Pause),
        }).At(Anchor::TopRight),
        Widget(&MiniPlayer::Layout).At(Anchor::TopRight, {0, size::control + space::normal}),
        SteeringArrows().Into(dialog.leftRightObj),
        SteeringWheel().Into(dialog.steeringWheelObj),
        Stack({Pedals(), Nitro().Into(dialog.nitroButton), Gears().Into(dialog.gearWidget), CarButtons()}).Into(dialog.otherButtons),
        SuspensionPanel({
            HopPanel().Inactive().Into(dialog.panelsList[HOPPING]),
            SwitchBox().Inactive().Into(dialog.panelsList[SWITCHES]),
        }),
        LiftSticks().Inactive().Into(dialog.panelsList[LIFTING]),
    });
    AddTouchPad(dialog);
}

// The large map goes into dialog.map, which OnOpen uses without a check, so it has to be part of
// this tree. The sky buttons share one method and differ in the bound SkyType.
void LayoutPause(Pause& dialog) {
    Page(dialog, "Paused", {
        Row({
            Column({
                Button("Resume", Icon::PlayArrow).Primary().Focused().OnClick(&Pause::Resume),
                MenuButton("Settings", Icon::Settings).OnClick(&Pause::OpenInputSettings),
                MenuButton("Cinematic camera", Icon::Videocam).OnClick(&Pause::OpenCinematicCamera),
                MenuButton("Garage", Icon::Garage).OnClick(&Pause::OpenAreYouSureDialogBeforeGoToGarage),
                Spacer(),
                Section("Sky", {
                    Button("Day", Icon::WbSunny).OnClick(&Pause::ChangeSky, SkyType::BLUE_SKY),
                    Button("Sunrise", Icon::WbTwilight).OnClick(&Pause::ChangeSky, SkyType::ORANGE_SKY),
                    Button("Night", Icon::DarkMode).OnClick(&Pause::ChangeSky, SkyType::NIGHT),
                }),
            }).Width(size::sidebar),
            Column({
                Widget(&CityMapView::LayoutLarge).Named("Map").Grow().Into(dialog.map),
                Caption("Drag to move, turn the wheel to zoom, and double-click for the way there."),
            }).Gap(space::tight).Grow(),
        }).Gap(space::loose).AlignItems(Align::Stretch).Grow(),
    }, {Widget(&MiniPlayer::Layout), Widget(&CurrencyPanel::Layout)});
}

// These sit in an unnamed namespace, so no other file can name them; their constructors, run at
// static initialisation, are what hands the layout functions over.
const DialogTemplate<Driving> driving(&LayoutDriving);
const DialogTemplate<Pause> pausing(&LayoutPause);

} // namespace
} // namespace game::kit
