#include "game/tuning/paint/vehicle_material_slots.h"

#include "game/tuning/paint/materials_lib.h"

namespace game {

std::map<MaterialSlot, std::shared_ptr<CarPaintParam>> VehicleMaterialSlots::Records(const CarTuningData& build,
                                                                                     const MaterialsLib& library) {
    std::map<MaterialSlot, std::shared_ptr<CarPaintParam>> records;
    for (const auto& [slot, name] : Enumerators<MaterialSlot>())
        records[slot] = std::make_shared<CarPaintParam>(CarPaintParam{slot, MaterialID::Simple, library.defaultColor});
    if (build.paintParams)
        for (const auto& record : *build.paintParams)
            records[record->partType] = record;
    return records;
}

VehicleMaterialSlots::VehicleMaterialSlots(const std::shared_ptr<CarTuningData>& build, const MaterialsLib& library) {
    for (const auto& [slot, record] : Records(*build, library))
        map[slot] =
            std::make_shared<CarPartMaterial>(record, library.GetMaterialCopyOrDefault(record->colorType), build);
}

void VehicleMaterialSlots::Rebind(const std::shared_ptr<CarTuningData>& build, const MaterialsLib& library) {
    for (const auto& [slot, record] : Records(*build, library))
        map.at(slot)->Rebind(record, *library.GetMaterialCopyOrDefault(record->colorType));
}

std::vector<std::shared_ptr<CarPartMaterial>> VehicleMaterialSlots::GetAll() const {
    std::vector<std::shared_ptr<CarPartMaterial>> slots;
    for (const auto& [id, slot] : map)
        slots.push_back(slot);
    return slots;
}

} // namespace game
