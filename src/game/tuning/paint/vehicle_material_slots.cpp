#include "game/tuning/paint/vehicle_material_slots.h"

#include "game/tuning/paint/materials_lib.h"

namespace game {

VehicleMaterialSlots::VehicleMaterialSlots(const std::shared_ptr<CarTuningData>& build, const MaterialsLib& library) {
    std::map<MaterialSlot, std::shared_ptr<CarPaintParam>> records;
    for (const auto& [slot, name] : Enumerators<MaterialSlot>())
        records[slot] = std::make_shared<CarPaintParam>(CarPaintParam{slot, MaterialID::Simple, library.defaultColor});
    if (build->paintParams)
        for (const auto& record : *build->paintParams)
            records[record->partType] = record;

    for (const auto& [slot, record] : records)
        map[slot] =
            std::make_shared<CarPartMaterial>(record, library.GetMaterialCopyOrDefault(record->colorType), build);
}

std::vector<std::shared_ptr<CarPartMaterial>> VehicleMaterialSlots::GetAll() const {
    std::vector<std::shared_ptr<CarPartMaterial>> slots;
    for (const auto& [id, slot] : map)
        slots.push_back(slot);
    return slots;
}

} // namespace game
