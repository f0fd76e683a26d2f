/*
 * Builds the photo mode's controls, settings and way back, and registers the layout for its
 * dialog. As the elements are made, they are written into the fields of the dialog and its two
 * components, which later show, hide and read them. The tool row and the sticks also add their
 * groups to one list, through which the dialog sets their transparency together.
 */
#include "engine/ui/ui_group.h"
#include "game/input/on_screen/sticks/touch_joystick_photo_cam.h"
#include "game/input/screens/elements/hint_elements.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/events/freeride/screens/cinematic_camera_dialog.h"

namespace game::kit {
namespace {

using Dialog = CinematicCameraDialog;
using Params = CinematicCameraParamsWidget;

// Three quarters of a tile, so a tile of 160 would give a plate of 120.
constexpr float stickSide = size::tile * 0.75f;

/// A round plate with a knob that follows the finger or the pointer.
Element Joystick(std::string name, Icon icon, Ref<TouchJoystickPhotoCam> CameraControllerPanel::* field) {
    // `field` names the member of `CameraControllerPanel` that receives this stick, so one
    // function makes all three.
    const Element knob = Stack({Symbol(icon).Ink(color::onAccent).At(Anchor::Center)})
                             .Size(size::smallControl)
                             .Background(color::accent, size::smallControl / 2)
                             .At(Anchor::Center)
                             .With<TouchJoystickPhotoCam>([field](TouchJoystickPhotoCam& stick) {
                                 // Half the plate's side, which makes the knob's reach the plate's
                                 // own radius: 60 for a plate of 120.
                                 stick.radius = stickSide / 2;
                                 // Found from the knob's node, so a stick has to stand within the
                                 // element that carries the `CameraControllerPanel`.
                                 OwnerOf<CameraControllerPanel>(stick.GetNode()).*field = stick;
                             });
    return Stack({knob})
        .Named(std::move(name))
        .Size(stickSide)
        .Background(color::panel, stickSide / 2)
        .With<UiGroup>()
        .Do([](Node& node) { OwnerOf<Dialog>(node).canvasGroupsPhotoModeButtons.push_back(PartOf<UiGroup>(node)); });
}

Element Tools() {
    // The row is part of the control panel, which shows only while no overlay is up, so Leave ends
    // the mode at once although it shares its action with Back.
    return Row({
        IconButton(Icon::Tune, "CameraSettings").Styled(Emphasis::Overlay).OnClick(&Dialog::EnableSettingsPanel),
        IconButton(Icon::PhotoCamera, "TakePhoto").Styled(Emphasis::Overlay).OnClick(&Dialog::TakePhoto),
        IconButton(Icon::Close, "Leave").Styled(Emphasis::Overlay).OnClick(&Dialog::BackButtonActions),
    });
}

Element ControlPanel(Dialog& dialog) {
    // The key hints at the top left join no group in the list, so the transparency setting leaves
    // them as they are.
    return Stack({
        Tools().With<UiGroup>().Do([](Node& node) {
            OwnerOf<Dialog>(node).canvasGroupsPhotoModeButtons.push_back(PartOf<UiGroup>(node));
        }).At(Anchor::TopRight),
        Column({
            ActionHint("Camera/CameraMove", "Fly"),
            ActionHint("Camera/CameraLook", "Turn"),
            ActionHint("Camera/CameraFlyUpDown", "Up and down"),
        }).Padding(space::normal).Background(color::panel).At(Anchor::TopLeft),
        Joystick("Move", Icon::OpenWith, &CameraControllerPanel::moveJoystick).At(Anchor::BottomLeft),
        Joystick("Rise and tilt", Icon::Height, &CameraControllerPanel::additionalJoystick).At(Anchor::Bottom),
        Joystick("Turn", Icon::Sync, &CameraControllerPanel::rotateJoystick).At(Anchor::BottomRight),
    })
        .Fill()
        .With<CameraControllerPanel>([&dialog](CameraControllerPanel& panel) {
            // The two are linked both ways: the panel reaches the rig and the buttons through the
            // dialog, and the dialog asks the panel to load the stored values.
            panel.dialog = dialog;
            dialog.cameraControllerPanel = panel;
        })
        .Into(dialog.controlPanel);
}

Element SettingsPanel(Dialog& dialog) {
    Elements choices;
    // `i` counts along with the list, as `Select` takes a place in it: the third button passes 2.
    for (int i = 0; const CinematicCameraParams* param : CinematicCameraParamsScriptable::Get().List())
        choices.push_back(MenuButton(param->name, Icon::Tune).OnClick(&Params::Select, i++));
    // The labels and the slider control stand in one column, which is itself
    // `paramsWidget->slider`; hiding that node hides them together until a setting is picked.
    return Column({
        Heading("Camera settings"),
        Column(std::move(choices)).Gap(space::tight),
        Column({
            Row({Label().Grow().Into(dialog.paramsWidget->selectedParamLabel),
                 Label().Accent().Into(dialog.paramsWidget->sliderValueText)}),
            Slider().Into(dialog.paramsWidget->sliderControl).OnChange(&Params::OnSliderValueChanged),
        }).Into(dialog.paramsWidget->slider),
        Button("Done", Icon::Check).Primary().OnClick(&Dialog::EnableControllPanel),
    })
        .Gap(space::normal)
        .Padding(space::loose)
        .Background(color::popUp)
        .Width(size::sidebar)
        .At(Anchor::Right)
        .Into(dialog.settingsPanel);
}

void Layout(Dialog& dialog) {
    // Comes before the elements are built, because `SettingsPanel` writes through `paramsWidget`
    // while it runs.
    dialog.paramsWidget = dialog.GetNode().AddComponent<Params>();
    dialog.paramsWidget->dialog = dialog;
    // The three panels are built side by side; `OnOpen` then leaves only the controls showing.
    Hud(dialog, {
        ControlPanel(dialog),
        SettingsPanel(dialog),
        // With all else hidden, the way back still answers to the pointer, not only to its key.
        Clickable(ActionHint("UI/Cancel", "Back").Padding(space::normal, space::tight))
            .Styled(Emphasis::Overlay)
            .Named("Back")
            .OnClick(&Dialog::BackButtonActions)
            .Into(dialog.finishPhotoPanel)
            .At(Anchor::BottomRight),
    });
}

const DialogTemplate<Dialog> registration(&Layout);

} // namespace
} // namespace game::kit
