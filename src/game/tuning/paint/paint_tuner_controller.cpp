/*
 * Turns the choices of the paint screen into edits of the selected slot. `SelectSlot` fetches that
 * slot, the edits go through it, and the library supplies the finishes and the parameters on
 * offer. The library is held by reference and has to outlive the controller.
 */
#include "game/tuning/paint/paint_tuner_controller.h"

namespace game {

PaintTunerController::PaintTunerController(std::shared_ptr<VehicleMaterialSlots> materialSlots, const MaterialsLib& db)
    : materialSlots(std::move(materialSlots)), db(db) {
    // Fills `currentSlot`, which the other methods use without checking it.
    SelectSlot(MaterialSlot::BODY);
}

void PaintTunerController::SelectSlot(MaterialSlot slot) {
    currentSlotID = slot;
    currentSlot = materialSlots->GetSlotToEdit(slot);
}

void PaintTunerController::ChangeMaterialID(MaterialID newMaterialID) {
    currentSlot->ChangeMaterial(newMaterialID, *db.GetMaterialCopyOrDefault(newMaterialID));
}

void PaintTunerController::ChangeParam(const MaterialPropEdit& param, float value) {
    currentSlot->ChangeParam(param.id, value);
    // The partner gets the same value, so 2 for one tiling axis gives 2 for the other. The
    // partner's own link is not followed, so two parameters that name each other do not go round
    // in a circle.
    if (param.preserveAspectValue && param.idSimilarForPreserveAspect != PaintMaterialParamProperty::NONE)
        currentSlot->ChangeParam(param.idSimilarForPreserveAspect, value);
}

std::vector<Color> PaintTunerController::CollectColorsOfSlots() const {
    std::vector<Color> colors;
    // A search through the list, and not a set, keeps the order of first sight: slots with red and
    // white, then red and black, give red, white, black.
    const auto add = [&colors](Color color) {
        if (std::ranges::find(colors, color) == colors.end())
            colors.push_back(color);
    };
    for (const auto& slot : materialSlots->GetAll()) {
        add(slot->Params().color);
        add(slot->Params().specularColor);
    }
    return colors;
}

std::vector<MaterialPropEdit> PaintTunerController::Parameters() const {
    std::vector<MaterialPropEdit> offered;
    // An id that the library does not describe is left out. The entries are copies from the
    // library, so the slot's present value has to be asked of `CurrentSlot`.
    for (const PaintMaterialParamProperty id : db.GetMaterialRef(CurrentMaterialID()).properties)
        if (std::optional<MaterialPropEdit> param = db.GetMaterialPropEdit(id))
            offered.push_back(std::move(*param));
    return offered;
}

bool PaintTunerController::HasSecondColor() const {
    return CurrentMaterialID() == MaterialID::Simple || CurrentMaterialID() == MaterialID::Detailed;
}

} // namespace game
