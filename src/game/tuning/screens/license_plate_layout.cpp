/*
 * Builds the plate screen and its rows and enters the screen in the tuning menu. Into stores the
 * built controls in the dialog's references, which the dialog's methods use without a null check,
 * so a control dropped here must also go from them.
 */
#include "game/tuning/screens/license_plate_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

// The same layout serves both plates; what tells them apart is the number that Init gives the row
// later.
void EnableDisableLicensePlateWidget::Layout(EnableDisableLicensePlateWidget& row) {
    using namespace kit;
    using Self = EnableDisableLicensePlateWidget;
    Build(row, Row({
                   Label().Into(row.plateNameText).Grow(),
                   Clickable(Row({Symbol(Icon::Visibility), Label().OneLine().Into(row.enableDisableText)}))
                       .OnClick(&Self::EnableDisable),
                   Choice("Place", Icon::OpenWith).Into(row.selctor).OnClick(&Self::SelectedNumber),
               }));
}

namespace kit {
namespace {

using Self = LicensePlateDialog;

// The placing tools sit in editPanel, outside the side panel, so the dialog can hide them on their
// own. Their offset of one control height plus a gap lifts them above the row with the Back
// button.
void Layout(Self& dialog) {
    ScenePage(dialog, "Licence plates", {
        Panel({
            Field("Text", TextField("Plate text", Icon::TextFields).Named("PlateText").Focused()
                              .Into(dialog.inputFieldLicensePlateText).OnChange(&Self::UpdateLicenseNumberText)),
            Field("Style", Dropdown().Named("Style").Into(dialog.materialDropdown)).OnChange(&Self::SelectedItem),
            Widget(&EnableDisableLicensePlateWidget::Layout).Into(dialog.plates[0]),
            Widget(&EnableDisableLicensePlateWidget::Layout).Into(dialog.plates[1]),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Column({PlacingToolsRow(dialog.placing)}).Into(dialog.editPanel)
            .At(Anchor::Bottom, {0, size::control + space::loose}),
        Row({
            Spacer(),
            Button("Back", Icon::ArrowBack).Styled(Emphasis::Overlay).OnClick(&Self::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

// Constructing this object during static initialisation ties the layout to LicensePlateDialog; no
// function here has to be called for it.
const DialogTemplate<Self> registration(&Layout);
const TuningSection section({TuningMenu::LICENSE_PLATE, "Licence plates", Icon::Pin,
                             &TuningDialog::Returning<Self>});

} // namespace
} // namespace kit
} // namespace game
