/*
 * Describes the content of the control settings pop-up and registers that description for the
 * dialog class. The elements put their controls into the dialog's fields and call its methods, so
 * the dialog itself holds no layout.
 */
#include "game/input/screens/control_settings_dialog.h"
#include "game/ui/dialogs/dialog_template.h"

namespace game::kit {
namespace {

constexpr float leastSensitivity = 0.25f;
constexpr float mostSensitivity = 3;

Element SteeringChoice(ControlSettingsDialog& dialog, std::string text, Icon icon) {
    const Element card = Row({Symbol(icon, size::smallControl).Accent(), Label(text).Grow()}).Padding(space::loose);
    // The order in which the choices are built becomes their order in steeringToggles. OnOpen uses
    // the stored steering number as an index into that list, so moving a card means changing the
    // numbering too.
    return Choosable(card).Named(text).Into(dialog.steeringToggles);
}

void Layout(ControlSettingsDialog& dialog) {
    PopUp(dialog, "Controls", {
        Section("Steering", {
            GridOfColumns(2, {
                SteeringChoice(dialog, "SCREEN BUTTONS", Icon::TouchApp),
                SteeringChoice(dialog, "SCREEN STEERING WHEEL", Icon::Adjust),
                SteeringChoice(dialog, "ACCELEROMETER", Icon::Smartphone),
                SteeringChoice(dialog, "GAMEPAD OR KEYBOARD", Icon::SportsEsports),
            }).Exclusive().OnChange(&ControlSettingsDialog::ChooseSteering),
            Slider("Tilt sensitivity", leastSensitivity, mostSensitivity, 1, "{:.2f}")
                .Into(dialog.sliderSensetivityAccelerometer)
                .OnChange(&ControlSettingsDialog::OnChangeSensitivityAccelerometer),
        }),
        Section("Make it yours", {
            MenuButton("Keys and buttons", Icon::Keyboard).OnClick(&ControlSettingsDialog::OpenInputSettings),
            MenuButton("On-screen layout", Icon::OpenWith).OnClick(&ControlSettingsDialog::OpenMoveControllsDialog),
        }),
    }, size::widePopUp);
}

// Constructing this object during static initialisation is what registers the layout; nothing
// refers to it by name.
const DialogTemplate<ControlSettingsDialog> registration(&Layout);

} // namespace
} // namespace game::kit
