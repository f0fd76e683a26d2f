/*
 * Carries edits of a car's plates from the controls to the LicensePlatesTuner and moves the gizmo
 * from plate to plate. OnOpen has to come first: it fetches the tuner and fills the controls
 * silently from the build's record. The two rows report their own plate number through callbacks,
 * so one pair of dialog methods serves both. On a car without plates the tuner stays null, and the
 * handlers then leave the car alone.
 */
#include "game/tuning/screens/license_plate_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/tuning/plates/license_plates_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

void EnableDisableLicensePlateWidget::Init(int plateIndex, bool enabled, Callback<int> onSelected,
                                           Callback<int, bool> onActive) {
    isEnabled = enabled;
    OnSelected = std::move(onSelected);
    OnActive = std::move(onActive);
    numberIndex = plateIndex;
    // Plates count from 0 in the code and from 1 on the screen: index 0 reads LICENSE PLATE 1.
    plateNameText->SetText(fmt::format("LICENSE PLATE {0}", plateIndex + 1));
    ShowState();
}

// The flag flips before the callback runs, so the dialog receives the new state: hiding a shown
// plate reports false.
void EnableDisableLicensePlateWidget::EnableDisable() {
    isEnabled = !isEnabled;
    ShowState();
    if (OnActive)
        OnActive(numberIndex, isEnabled);
}

void EnableDisableLicensePlateWidget::SelectedNumber() {
    if (OnSelected)
        OnSelected(numberIndex);
}

void EnableDisableLicensePlateWidget::ShowState() {
    enableDisableText->SetText(isEnabled ? "Enabled" : "Disabled");
}

void LicensePlateDialog::OnOpen() {
    editPanel->SetActive(false);
    undoRedoSystem = std::make_shared<UndoRedoSystem>(20);
    tuner = ctx->CurrentVehicle->vehicleTuner->LicensePlateTuner();
    // Leaving here skips the set-up of the rows, which keep empty callbacks.
    if (!tuner)
        return LogError("The car {} has no licence plates", ctx->CurrentVehicle->GetNode().name);

    const LicensePlates& record = ctx->CurrentVehicleData->tuning->licensePlates;
    inputFieldLicensePlateText->SetTextSilently(record.licensePlateText);
    std::vector<std::string> names;
    int fitted = 0;
    for (const LicensePlateMaterialData& design : DB::Get<LicensePlatesDB>().GetAllItems()) {
        // The name is added after this test, so the size is the index of the design: a match on
        // the third finds two names and gives 2. Without a match the dropdown shows entry 0 while
        // the record stays as it is.
        if (design.name == record.licensePlateMaterialID)
            fitted = static_cast<int>(names.size());
        names.push_back(design.name);
    }
    materialDropdown->SetOptions(std::move(names));
    materialDropdown->SetValueSilently(fitted);

    plates[0]->Init(0, record.GetFrontLicensePlate(), Bind(this, &LicensePlateDialog::OnAnyNumberSelected),
                    Bind(this, &LicensePlateDialog::OnEnabledOrDisabledPlate));
    plates[1]->Init(1, record.GetRearLicensePlate(), Bind(this, &LicensePlateDialog::OnAnyNumberSelected),
                    Bind(this, &LicensePlateDialog::OnEnabledOrDisabledPlate));
}

void LicensePlateDialog::UpdateLicenseNumberText(const std::string& value) {
    // Counted in letters, not bytes, so that a plate may carry any letter of the font.
    const auto letters = std::ranges::count_if(value, [](char byte) { return (byte & 0xC0) != 0x80; });
    // UTF-8 continuation bytes start with the bits 10 and are skipped: É is C3 89 and counts once.
    // Eight such letters take 16 bytes and pass; a ninth puts back the text held in the build.
    if (letters > maxTextLength) {
        LogInfo("To much letters, need  less than 8 chars");
        inputFieldLicensePlateText->SetTextSilently(ctx->CurrentVehicleData->tuning->licensePlates.licensePlateText);
        return;
    }
    if (tuner)
        tuner->ChangeLicensePlateTextOnly(value);
}

// OnOpen fills the options in the order of the database, so an option number indexes the designs
// directly. Sorting the names there would fit the wrong design here.
void LicensePlateDialog::SelectedItem(int option) {
    const auto& designs = DB::Get<LicensePlatesDB>().GetAllItems();
    if (tuner && option >= 0 && option < std::ssize(designs))
        tuner->ChangeLicensePlate(designs[option]);
}

void LicensePlateDialog::OnEnabledOrDisabledPlate(int index, bool isEnabled) {
    if (tuner)
        tuner->SetActiveByIndex(index, isEnabled);
}

// Visits both rows, so that marking one plate clears the mark on the other. The placing tools stay
// hidden until a plate is picked here, as they have no target before that.
void LicensePlateDialog::OnAnyNumberSelected(int index) {
    if (!tuner || !AccessoriesGizmos::ins)
        return;
    for (const Ref<EnableDisableLicensePlateWidget>& row : plates) {
        if (row->numberIndex != index) {
            row->OnDeselect();
            continue;
        }
        row->OnSelect();
        AccessoriesGizmos::ins->SetTarget(tuner->GetTransform(index), undoRedoSystem);
        placing.Init(undoRedoSystem);
        placing.tools->SelectMove();
        editPanel->SetActive(true);
    }
    selectedIndex = index;
}

void LicensePlateDialog::SaveTransformsPositions() {
    if (tuner)
        tuner->SaveChanges();
}

void LicensePlateDialog::DeletePrimitiveAndRemoveTarget() {
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
}

// Takes the gizmo off and saves the poses before the base class handles Back.
void LicensePlateDialog::BackButtonActions() {
    DeletePrimitiveAndRemoveTarget();
    SaveTransformsPositions();
    BaseTuningDialog::BackButtonActions();
}

} // namespace game
