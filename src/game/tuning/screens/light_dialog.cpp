/*
 * Edits the extra lamps of a car by passing the player's actions to a VehicleLightsTuning and then
 * rebuilding the list of fitted lamps from it. One row type serves the catalogue and the fitted
 * list, told apart by which callback it is given. Adding, copying, removing and selecting end in
 * UpdateViews, which also decides which panels show and puts the gizmo on the selected lamp. While
 * the screen is open the car's lights are held in an editing state, which OnDialogClose ends.
 */
#include "game/tuning/screens/light_dialog.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/model.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/tuning/lights/vehicle_lights_tuning.h"
#include "game/ui/formatting/formatters.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

void AdditionalLightItemView::Init(VehicleAdditionalLightDataItem entry, int itemIndex,
                                   Callback<const VehicleAdditionalLightDataItem&> onEntry, Callback<int> onIndex) {
    // The entry is moved into the member first; the label and the model address below read
    // item.id, as the parameter is no longer usable.
    item = std::move(entry);
    index = itemIndex;
    onSelectedAction = std::move(onEntry);
    OnSelectedIndex = std::move(onIndex);
    labelText->SetText(Formatters::FormatAdditionalLight(item.id));
    // Lamps shine along +Z: the picture looks into the lens, a little from the side.
    content->side = {.yaw = 160, .pitch = 12};
    content->turningWhenFocused = UiModelPicture::usualTurning;
    const std::string address = "Lamps/" + item.id;
    content->Show(address, ModelPictures::Placing(Assets::Load<Model>(address)));
}

// A catalogue row has the entry callback and a fitted row the index callback, so one of the two
// runs in either list.
void AdditionalLightItemView::OnSelected() {
    if (onSelectedAction)
        onSelectedAction(item);
    LogInfo("Selected index{}", index);
    if (OnSelectedIndex)
        OnSelectedIndex(index);
}

// The values are the enum's numbers. UpdateViews selects an option by that number and
// OnLightTypeChanged casts it back, so the order and the wording can change without touching
// either.
const std::vector<QuarlenDropdownOption>& LightDialog::LightTypeOptions() {
    using enum VehicleLightType;
    static const std::vector<QuarlenDropdownOption> options = {
        {"NONE", static_cast<int>(NONE)},
        {"BRAKE", static_cast<int>(BRAKE_LIGHT)},
        {"FRONT TAIL", static_cast<int>(FRONT_TAIL_LIGHT)},
        {"REAR TAIL", static_cast<int>(REAR_TAIL_LIGHT)},
        {"EMERGENCY ALL", static_cast<int>(EMERGENCY_LIGHT_ALL)},
        {"REAR DRIVE", static_cast<int>(REAR_WHITE_LIGHT)},
        {"FLASHING LIGHTS", static_cast<int>(FLASHING_LIGHT)},
    };
    return options;
}

void LightDialog::OnOpen() {
    lightTypesDropdown->Init(LightTypeOptions());
    CarSettings& car = *ctx->CurrentVehicle;
    lightTuning = std::make_shared<VehicleLightsTuning>(*car.light, ctx->CurrentVehicleData->tuning);
    undoRedoSystem = std::make_shared<UndoRedoSystem>(20);
    placing.Init(undoRedoSystem);
    // The catalogue is closed before UpdateViews, because CheckSelectedAndDisablePanel reads
    // whether addPanel is active to decide on the placing tools.
    HideCatalogue();
    LightsOn();
    UpdateViews();
}

// Asks the build's record, not the list in lightTuning, so the panels follow what has been written
// to the build.
bool LightDialog::HasAdditionalLights() const {
    return !ctx->CurrentVehicleData->tuning->lightPoses.empty();
}

void LightDialog::UpdateViews() {
    installedContent->DestroyChildren();
    LogInfo("Init pool : {}", lightTuning->GetCurrentLightDataList().size());
    int i = 0;
    for (const auto& record : lightTuning->GetCurrentLightDataList()) {
        AdditionalLightItemView& row = itemTemplate.Create(*installedContent);
        // A row carries its place in the list, which SelectByIndex passes on as the selection.
        // Removing the lamp at 1 of three moves the last from 2 to 1, which is why the rows are
        // rebuilt and not patched.
        row.Init({record->id}, i, {}, Bind(this, &LightDialog::SelectByIndex));
        row.selector->SetOnSilently(i == lightTuning->selectedLightIndex);
        LogInfo("i:{}", i);
        ++i;
    }
    CheckSelectedAndDisablePanel();
    if (const auto selected = lightTuning->GetSelectedLightData())
        lightTypesDropdown->SelectItemByValue(static_cast<int>(selected->lightType), false);
}

void LightDialog::CheckSelectedAndDisablePanel() {
    const bool any = HasAdditionalLights();
    installedItemsPanel->SetActive(any);
    installedLightEditPanel->SetActive(any);
    // The tools need a lamp to act on and stay away while the catalogue is open.
    toolsPanel->SetActive(any && !addPanel->IsActive());
    if (any)
        EditSelected();
    else if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
}

// With no lamp selected the gizmo keeps the target it had; taking it off is left to the callers.
void LightDialog::EditSelected() {
    const Ref<Node> lamp = lightTuning->TryGetSelectedLight();
    if (lamp && AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->SetTarget(*lamp, undoRedoSystem);
}

void LightDialog::OpenAddLightWidget() {
    editPanel->SetActive(false);
    toolsPanel->SetActive(false);
    addPanel->SetActive(true);
    // The catalogue is filled on first opening and kept, unlike the fitted list, so reopening it
    // loads no models again.
    if (!catalogueFilled) {
        int i = 0;
        for (const VehicleAdditionalLightDataItem& entry : DB::Get<AdditionalLightsDB>().lights)
            itemTemplate.Create(*catalogueContent).Init(entry, i++, Bind(this, &LightDialog::OnAddNewLight), {});
        catalogueFilled = true;
    }
    // Focus moves to the first lamp, since the button that had it is now hidden. An empty
    // catalogue has no child to ask for.
    if (catalogueContent->ChildCount() > 0)
        catalogueContent->Child(0).GetComponentInChildren<engine::Button>()->Select();
}

void LightDialog::HideCatalogue() {
    addPanel->SetActive(false);
    editPanel->SetActive(true);
    toolsPanel->SetActive(HasAdditionalLights());
}

// The catalogue closes before the lamp exists, so for the first lamp HideCatalogue still finds
// none and hides the tools. UpdateViews shows them once the build lists the lamp.
void LightDialog::OnAddNewLight(const VehicleAdditionalLightDataItem& item) {
    HideCatalogue();
    lightTuning->CreateLight(item.id);
    LightsOn();
    UpdateViews();
    addButton->Select();
}

void LightDialog::CopySelectedlight() {
    if (!lightTuning->GetSelectedLightComponent())
        return;
    lightTuning->CopySelected();
    LightsOn();
    UpdateViews();
}

Task<> LightDialog::DeleteSelectedLight() {
    if (!lightTuning->GetSelectedLightComponent())
        co_return;
    // The gizmo lets go before the lamp is deleted, so that it does not hold a node that is going
    // away. The rows are rebuilt after the deletion has been awaited.
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
    co_await lightTuning->DeleteSelected();
    UpdateViews();
}

void LightDialog::SelectByIndex(int index) {
    lightTuning->SetSelectedIndex(index);
    UpdateViews();
}

void LightDialog::OnLightTypeChanged(const QuarlenDropdownOption& option) {
    lightTuning->SetLightTypeToSelected(static_cast<VehicleLightType>(option.value));
    LightsOn();
}

// Repeated after a lamp is created, copied or given another function, so that the changed lamp is
// covered too.
void LightDialog::LightsOn() {
    ctx->CurrentVehicle->light->ShowAllForEditing(true);
}

// Saves on both paths. With the catalogue open, Back closes it and stays on the screen; the next
// Back leaves.
void LightDialog::BackButtonActions() {
    lightTuning->SaveSpawnedLights();
    if (addPanel->IsActive()) {
        HideCatalogue();
        return addButton->Select();
    }
    BaseTuningDialog::BackButtonActions();
}

void LightDialog::OnDialogClose() {
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
    if (ctx->CurrentVehicle)
        ctx->CurrentVehicle->light->ShowAllForEditing(false);
    BaseTuningDialog::OnDialogClose();
}

} // namespace game
