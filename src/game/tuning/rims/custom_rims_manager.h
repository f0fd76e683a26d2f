#pragma once

#include "game/core/records/vehicles/vehicle_data.h"
#include "game/tuning/rims/custom_rim.h"

namespace game {

/// The player's own rims, kept on this device, and the one of them that is being edited: built in the studio in
/// front of the camera, with its parts and the part that is selected. The rims screen makes one for each visit and
/// hands it to the rim editor. The stored list is never cached: each call reads it afresh and writes it whole.
class CustomRimsManager {
public:
    /// The most parts that copying reaches; the part counter shows it.
    static constexpr int partsLimit = 70;

    static std::vector<std::shared_ptr<RimData>> AllLocalSavedRims();
    static void SetAllLocalSavedRims(const std::vector<std::shared_ptr<RimData>>& rims);
    static void SaveNewRimToLocalSavesRimsList(const RimData& rim);
    /// Writes the base and parts of the stored rim with the record's `GID`; a rim that is not stored yet (one that
    /// came from another player, or with the car) is added.
    static void SaveRims(const RimData& rim);
    /// Turns it so that its face looks at the studio's camera.
    static void RotateRimToFrontOfCamera(const CustomRim& rim);

    void Init(std::shared_ptr<IVehiclePainter> carPainter) { painter = std::move(carPainter); }

    // Each starts editing, after taking down the rim that was edited before.
    /// An empty rim on the plain base, stored at once.
    void CreateNewRimAndEdit();
    /// Edits the record itself, so that a rim that a car wears changes on it.
    void LoadRimForEdit(std::shared_ptr<RimData> record);
    /// A stored copy of the car's own rim, sharing its parts. Nothing without one.
    void CloneRimFromCar(const CarData& car);

    /// A part of that catalogue model at the hub. It is not selected.
    void AddNewPart(int id);
    void AddNewPart(std::shared_ptr<RimsPartData> record);
    /// A copy of the selected part where it stands, without its spin; null when nothing is selected.
    std::shared_ptr<RimsPartData> CloneCurrent();
    /// Also ends the selection when it was that part.
    void RemovePartByID(const std::string& uid);

    /// False while the rim has no parts; otherwise the part with that id, or none, is selected.
    bool SelectRimPart(const std::string& uid);
    void SelectRimPart(std::shared_ptr<RimsPartTransform> part) { selectedRimPartTransform = std::move(part); }
    /// Turns the selected part's spin over, and gives the new state. The part moves to or from the spinner the
    /// next time the rim is built.
    bool EnableDisableSpin();
    void ChangeMaterialOfSelectedPart(MaterialSlot slot);
    /// Repaints the selected part from its slot.
    void ApplyMaterialToSelectedRim() const;

    /// Writes the selected part's pose into its record.
    void SaveCurrentPoses();
    /// Saves the rim when it has parts, and takes it down.
    void ExitFromEditing();
    /// Builds the edited rim again, as after a change of base; the part with the same id stays selected.
    void Rebuild();
    /// From the stored list, every copy of it.
    void RemoveCurrentCustomRim();
    void DestroyRimAndTire();

    int PartsCount() const { return currentCustomRim ? static_cast<int>(currentCustomRim->parts.size()) : 0; }
    RimsPartData* SelectedRecord() const {
        return selectedRimPartTransform ? &selectedRimPartTransform->Record() : nullptr;
    }

    std::shared_ptr<RimData> currentRimData;
    std::optional<CustomRim> currentCustomRim;
    std::vector<std::shared_ptr<RimsPartTransform>> rimPartsTransformsList;
    std::shared_ptr<RimsPartTransform> selectedRimPartTransform;

private:
    void Build();

    std::shared_ptr<IVehiclePainter> painter;
    Ref<RimSettings> currentRimOld; ///< the last loaded rim's base, taken down by the next start at the latest
};

} // namespace game
