/*
 * Builds the widgets of the power screen and of one figure row, and registers the screen with its
 * entry in the tuning menu. The layout stores references in the dialog and binds clicks to its
 * methods, but leaves the list and the figures empty. The dialog has two item templates for
 * filling them later.
 */
#include "engine/ui/graphics/ui_image.h"
#include "game/tuning/screens/power_settings_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/ui/lists/scroll_panel.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

// The name grows to take the width that is left, so the value sits at the far end of the row, with
// the bar below both.
void ParamNameAndValueWidget::Layout(ParamNameAndValueWidget& row) {
    using namespace kit;
    Build(row, Column({
        Row({
            Text().Into(row.nameText).Grow(),
            Label().Into(row.valueText),
        }),
        ProgressBar().Into(row.bar),
    }));
}

namespace kit {
namespace {

void Layout(PowerSettingsDialog& dialog) {
    // A template is just a layout function here; no row exists until one is created from it.
    dialog.scrollItemTemplate = &UniversalScrollItem::Layout;
    dialog.paramWidgetTemplate = &ParamNameAndValueWidget::Layout;
    // Engine starts out checked to agree with the dialog's initial part, which is also Engine.
    ScenePage(dialog, "Power", {
        Panel({
            TabBar({
                Choice("Engine").Checked().OnClick(&PowerSettingsDialog::ShowEngineSelect),
                Choice("Gears").OnClick(&PowerSettingsDialog::ShowGearboxSelect),
                Choice("Nitro").OnClick(&PowerSettingsDialog::ShowNitroSelect),
                Choice("Drive").OnClick(&PowerSettingsDialog::ShowWheelsDriveSelect),
            }),
            List().ContentInto(dialog.scrollContent),
        }).Width(size::panel).MaxHeight(size::besideBars).At(Anchor::Left, {space::screenEdge, 0}),
        Panel({
            Heading().Into(dialog.figuresTitle),
            Column().ContentInto(dialog.figuresContent).Gap(space::normal),
            Row({
                Button("Fit it", Icon::Build).Primary().Into(dialog.setSelectedButton)
                    .OnClick(&PowerSettingsDialog::ApplySelectedConfig).Grow(),
                Button("Rev", Icon::Speed).With<ThrottleTestButton>()
                    .Do([&dialog](Node& node) { dialog.throttleButton = node; }),
            }),
        }).Width(size::sidebar).At(Anchor::TopRight, {space::screenEdge, 0}),
        Row({
            Button("Put the car back", Icon::RestartAlt).Styled(Emphasis::Overlay)
                .OnClick(&PowerSettingsDialog::ResetVehicle),
            Spacer(),
            Button("Back", Icon::ArrowBack).Styled(Emphasis::Overlay).OnClick(&PowerSettingsDialog::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

// Both constants register through their constructors during static initialisation, so no other
// code has to call this layout by name.
const DialogTemplate<PowerSettingsDialog> registration(&Layout);
const TuningSection section({TuningMenu::POWER, "Power", Icon::Speed, &TuningDialog::Returning<PowerSettingsDialog>});

} // namespace
} // namespace kit
} // namespace game
