/*
 * Shows the body parts of the car with a switch for its interior. OnOpen loads both from the
 * current car and its build, and ToggleInterior writes the switch back to the build and then has
 * the car's tuner apply it. The layout and the menu section are registered by the constants at the
 * end.
 */
#include "game/tuning/screens/tuning_details_dialog.h"

#include "engine/ui/controls/toggle.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/tuning/screens/vehicle_equipment_settings_widget.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void TuningDetailsDialog::OnOpen() {
    equipmentWidget->Init(ctx->CurrentVehicle, ctx->CurrentVehicleData->tuning);
    // Set silently, so that loading the state does not run ToggleInterior.
    interiorToggle->SetOnSilently(ctx->CurrentVehicleData->tuning->visualDetails.inter);
    // A car without an interior gets no switch.
    interiorToggle->GetNode().SetActive(static_cast<bool>(ctx->CurrentVehicle->interior));
}

void TuningDetailsDialog::ToggleInterior() {
    // InitInterior is given no argument, so the choice has to be in the build before the call.
    ctx->CurrentVehicleData->tuning->visualDetails.inter = interiorToggle->IsOn();
    ctx->CurrentVehicle->vehicleTuner->bodyPartsTuner.InitInterior();
}

namespace kit {
namespace {

void Layout(TuningDetailsDialog& dialog) {
    ScenePage(
        dialog, "Body parts",
        {
            Column(
                {
                    Widget(&VehicleEquipmentSettingsWidget::Layout).Into(dialog.equipmentWidget),
                    Panel(
                        {Toggle("Interior").Into(dialog.interiorToggle).OnChange(&TuningDetailsDialog::ToggleInterior)})
                        .Width(size::sidebar),
                })
                .At(Anchor::Left, {space::screenEdge, 0}),
        });
    AddTouchPad(dialog);
}

const DialogTemplate<TuningDetailsDialog> registration(&Layout);
const TuningSection section({TuningMenu::DETAILS, "Body parts", Icon::CarRepair,
                             &TuningDialog::Returning<TuningDetailsDialog>});

} // namespace
} // namespace kit
} // namespace game
