#pragma once

#include "game/tuning/paint/materials_lib.h"
#include "game/tuning/paint/vehicle_material_slots.h"

namespace game {

/// The paint screen's hold on one car: the slot being painted, and edits that go into the build and onto the car.
class PaintTunerController {
public:
    /// Starts on the body.
    PaintTunerController(std::shared_ptr<VehicleMaterialSlots> materialSlots, const MaterialsLib& db);

    void SelectSlot(MaterialSlot slot);
    void ChangeColor(Color color) { currentSlot->SetColor(color); }
    void ChangeSecondColor(Color color) { currentSlot->SetSecondColor(color); }
    /// A fresh finish of that kind; the colours stay.
    void ChangeMaterialID(MaterialID newMaterialID);
    /// Stores the parameter and shows it, with its partner when the aspect is kept.
    void ChangeParam(const MaterialPropEdit& param, float value);
    /// Every colour that the car wears, each once, main before second and in the order of the slots.
    std::vector<Color> CollectColorsOfSlots() const;

    MaterialSlot CurrentSlotID() const { return currentSlotID; }
    const CarPartMaterial& CurrentSlot() const { return *currentSlot; }
    MaterialID CurrentMaterialID() const { return currentSlot->Params().colorType; }
    /// The parameters that the slot's finish offers, in the order of the library.
    std::vector<MaterialPropEdit> Parameters() const;
    /// Only these finishes have a second colour.
    bool HasSecondColor() const;

private:
    std::shared_ptr<VehicleMaterialSlots> materialSlots;
    const MaterialsLib& db;
    MaterialSlot currentSlotID = MaterialSlot::BODY;
    std::shared_ptr<CarPartMaterial> currentSlot;
};

} // namespace game
