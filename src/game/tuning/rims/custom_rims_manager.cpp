/*
 * Runs the editing of one rim and keeps the stored list in step with it. Each start of editing
 * takes down the former rim, sets `currentRimData`, clears the selection and calls `Build`, which
 * makes the scene nodes and the list of parts. Scene parts share their records with the rim they
 * were built from, but a pose reaches its record only when it is saved, so saving, cloning and
 * rebuilding do that first. `Init` must have supplied the painter before anything is built.
 */
#include "game/tuning/rims/custom_rims_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/vehicle/stored_cars.h"

namespace game {
namespace {

/// Where the edited rim floats: clear of the floor, where the car stood.
constexpr Vec3 editedRimPosition{0, 1, 0};

std::shared_ptr<RimData> NewRim() {
    auto rim = std::make_shared<RimData>();
    // The `GID` is the key by which a stored rim is later found for saving or removal, so each new
    // rim needs its own.
    rim->GID = "rim" + NewGuid();
    return rim;
}

} // namespace

std::vector<std::shared_ptr<RimData>> CustomRimsManager::AllLocalSavedRims() {
    std::vector<std::shared_ptr<RimData>> rims;
    for (RimData& rim : SettingsAssistant::AllRims.Get())
        rims.push_back(std::make_shared<RimData>(std::move(rim)));
    return rims;
}

void CustomRimsManager::SetAllLocalSavedRims(const std::vector<std::shared_ptr<RimData>>& rims) {
    std::vector<RimData> stored;
    for (const auto& rim : rims)
        stored.push_back(*rim);
    SettingsAssistant::AllRims.Set(stored);
}

void CustomRimsManager::SaveNewRimToLocalSavesRimsList(const RimData& rim) {
    auto rims = AllLocalSavedRims();
    // A shallow copy: the new rim has its own list of parts, but the part records in it are the
    // same objects.
    rims.push_back(std::make_shared<RimData>(rim));
    SetAllLocalSavedRims(rims);
}

void CustomRimsManager::SaveRims(const RimData& rim) {
    LogInfo("SAVE RIM : {}", rim.rimBaseID);
    auto rims = AllLocalSavedRims();
    // Only the first entry with this `GID` is updated, whereas `RemoveCurrentCustomRim` erases all
    // that match.
    const auto stored = std::ranges::find_if(rims, [&](const auto& entry) { return entry->GID == rim.GID; });
    if (stored == rims.end())
        rims.push_back(std::make_shared<RimData>(rim));
    else
        (*stored)->SetData(rim.rimBaseID, rim.parts);
    SetAllLocalSavedRims(rims);
}

void CustomRimsManager::RotateRimToFrontOfCamera(const CustomRim& rim) {
    // A rim shows its face to +x, the way that the studio's camera first looks at the car's side from.
    rim.rimSettings->GetNode().SetEulerAngles({0, 0, 0});
}

void CustomRimsManager::CreateNewRimAndEdit() {
    DestroyRimAndTire();
    currentRimData = NewRim();
    rimPartsTransformsList.clear();
    selectedRimPartTransform = nullptr;
    // Built before it is stored, because the build writes the plain base's id into a record that
    // has none.
    Build();
    SaveNewRimToLocalSavesRimsList(*currentRimData);
}

void CustomRimsManager::LoadRimForEdit(std::shared_ptr<RimData> record) {
    LogInfo("LoadRimForEdit: {}", record->rimBaseID);
    DestroyRimAndTire();
    currentRimData = std::move(record);
    rimPartsTransformsList.clear();
    selectedRimPartTransform = nullptr;
    Build();
}

void CustomRimsManager::CloneRimFromCar(const CarData& car) {
    if (!car.tuning || !car.tuning->customRims)
        return;
    DestroyRimAndTire();
    currentRimData = NewRim();
    // Copies the list but not the records in it. Adding or removing a part leaves the car's list
    // alone, while a change to a shared part's record shows in both.
    currentRimData->parts = car.tuning->customRims->parts;
    rimPartsTransformsList.clear();
    selectedRimPartTransform = nullptr;
    SaveNewRimToLocalSavesRimsList(*currentRimData);
    Build();
}

void CustomRimsManager::Build() {
    // `CustomRim` has a const member and cannot be assigned, hence `emplace`. That drops the
    // former object without destroying its nodes, so callers take the old rim down first.
    currentCustomRim.emplace(CustomRimFactory{}.Build(currentRimData, *painter));
    currentCustomRim->rimSettings->GetNode().SetPosition(editedRimPosition);
    RotateRimToFrontOfCamera(*currentCustomRim);
    // A second list of the same part objects. Adding and removing a part must update both.
    rimPartsTransformsList = currentCustomRim->parts;
    currentRimOld = currentCustomRim->rimSettings;
}

void CustomRimsManager::AddNewPart(int id) {
    auto part = std::make_shared<RimsPartData>();
    part->uID = NewGuid();
    part->id = id;
    AddNewPart(std::move(part));
}

void CustomRimsManager::AddNewPart(std::shared_ptr<RimsPartData> record) {
    if (!currentCustomRim)
        return;
    // The record joins the rim even if its model proves unknown, in which case no part stands for
    // it. `InstantiateCustomRimPart` adds the part to the rim's own list, so only the manager's is
    // left to extend here.
    currentCustomRim->AddPartData(record);
    if (const auto part = CustomRimFactory{}.InstantiateCustomRimPart(record, *currentCustomRim, *painter))
        rimPartsTransformsList.push_back(part);
}

std::shared_ptr<RimsPartData> CustomRimsManager::CloneCurrent() {
    const RimsPartData* selected = SelectedRecord();
    if (!selected)
        return nullptr;
    // Brings the record up to date with the scene, or the copy would appear where the part was
    // last saved. The copy then needs a fresh `uID`, since selection and removal go by it.
    selectedRimPartTransform->SaveCurrentPoses();
    auto copy = std::make_shared<RimsPartData>(*selected);
    copy->uID = NewGuid();
    copy->spin = false;
    AddNewPart(copy);
    return copy;
}

void CustomRimsManager::RemovePartByID(const std::string& uid) {
    const auto hasId = [&](const auto& part) { return part->data->uID == uid; };
    const auto found = std::ranges::find_if(rimPartsTransformsList, hasId);
    if (found == rimPartsTransformsList.end())
        return;
    (*found)->DestroyAllModels();
    // The selection would otherwise hold a part whose models and record are gone, and the next save would read it.
    if (selectedRimPartTransform && selectedRimPartTransform->data->uID == uid)
        selectedRimPartTransform = nullptr;
    std::erase_if(rimPartsTransformsList, hasId);
    if (currentCustomRim)
        std::erase_if(currentCustomRim->parts, hasId);
    // Without this the record would outlive its part, and the next build would bring the part
    // back.
    std::erase_if(currentRimData->parts, [&](const auto& record) { return record->uID == uid; });
}

bool CustomRimsManager::SelectRimPart(const std::string& uid) {
    if (rimPartsTransformsList.empty())
        return false;
    const auto found =
        std::ranges::find_if(rimPartsTransformsList, [&](const auto& part) { return part->data->uID == uid; });
    // An unknown id clears the selection and still gives true: the result tells that the rim has
    // parts, not that one was found.
    selectedRimPartTransform = found == rimPartsTransformsList.end() ? nullptr : *found;
    return true;
}

bool CustomRimsManager::EnableDisableSpin() {
    if (!selectedRimPartTransform)
        return false;
    selectedRimPartTransform->SetSpin(!selectedRimPartTransform->HasSpin());
    return selectedRimPartTransform->HasSpin();
}

void CustomRimsManager::ChangeMaterialOfSelectedPart(MaterialSlot slot) {
    RimsPartData* selected = SelectedRecord();
    if (!selected)
        return;
    selected->matType = slot;
    // For a rim just built this finds the selected record itself. The second write matters when
    // `currentRimData` has been set to another record whose part has the same `uID`.
    const auto same =
        std::ranges::find_if(currentRimData->parts, [&](const auto& part) { return part->uID == selected->uID; });
    if (same != currentRimData->parts.end())
        (*same)->matType = slot;
}

void CustomRimsManager::ApplyMaterialToSelectedRim() const {
    if (selectedRimPartTransform)
        painter->Repaint(*selectedRimPartTransform);
}

void CustomRimsManager::SaveCurrentPoses() {
    if (!selectedRimPartTransform)
        return;
    selectedRimPartTransform->SaveCurrentPoses();
    // The cast needs no check, because `RimsPartTransform` is constructed with a `RimsPartData`.
    const auto selected = std::static_pointer_cast<RimsPartData>(selectedRimPartTransform->data);
    const auto same =
        std::ranges::find_if(currentRimData->parts, [&](const auto& part) { return part->uID == selected->uID; });
    if (same != currentRimData->parts.end())
        *same = selected;
}

void CustomRimsManager::ExitFromEditing() {
    SaveCurrentPoses();
    // Comes after the poses are written and before the nodes go. A rim without parts is not
    // written, so an entry already stored for it stays as it was.
    if (currentRimData && currentRimData->HasAnyParts())
        SaveRims(*currentRimData);
    selectedRimPartTransform = nullptr;
    if (currentCustomRim) {
        currentCustomRim->DestroySelf();
        currentCustomRim.reset();
    }
    rimPartsTransformsList.clear();
}

void CustomRimsManager::Rebuild() {
    SaveCurrentPoses();
    // Kept as an id and not as a pointer, since loading clears the selection and makes new part
    // objects.
    const std::string selected = selectedRimPartTransform ? selectedRimPartTransform->data->uID : "";
    if (currentCustomRim) {
        currentCustomRim->DestroySelf();
        currentCustomRim.reset();
    }
    LoadRimForEdit(currentRimData);
    if (!selected.empty())
        SelectRimPart(selected);
}

void CustomRimsManager::RemoveCurrentCustomRim() {
    if (!currentRimData)
        return;
    auto rims = AllLocalSavedRims();
    std::erase_if(rims, [&](const auto& rim) { return rim->GID == currentRimData->GID; });
    SetAllLocalSavedRims(rims);
    // The filter above reads this pointer, so it is dropped only now. The built rim stays in the
    // scene until it is taken down separately.
    currentRimData = nullptr;
}

void CustomRimsManager::DestroyRimAndTire() {
    // Works through the base's node, under which the parts hang; the reset after it only drops the
    // object that described them.
    if (currentRimOld)
        currentRimOld->GetNode().DestroyNow();
    currentCustomRim.reset();
}

} // namespace game
