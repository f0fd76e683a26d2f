/*
 * Turns a build's paint records into slots, each made from one record and a material copied from
 * the library. The constructor and Rebind both fill the gaps through AddMissedPartTypes first, so
 * a slot that the build leaves out still has a record to show. Rebind keeps the slot objects and
 * hands them new records and finishes.
 */
#include "game/tuning/paint/vehicle_material_slots.h"

#include "game/tuning/paint/materials_lib.h"

namespace game {

MaterialSlotsFactory::Records MaterialSlotsFactory::AddMissedPartTypes(const std::optional<Records>& records) const {
    // Copying the list copies pointers only: the build's own records stay shared with it, and just
    // the defaults added below are new objects.
    Records all = records.value_or(Records{});
    for (const auto& [slot, name] : Enumerators<MaterialSlot>())
        if (std::ranges::none_of(all, [&](const auto& record) { return record->partType == slot; }))
            all.push_back(CreateDefaultSlot(slot));
    return all;
}

std::shared_ptr<CarPaintParam> MaterialSlotsFactory::CreateDefaultSlot(MaterialSlot slot) const {
    return std::make_shared<CarPaintParam>(CarPaintParam{slot, MaterialID::Simple, materialsLib.DefaultColor()});
}

void MaterialSlotsFactory::CreateSlots(const Records& records, const std::shared_ptr<CarTuningData>& build,
                                       std::vector<std::shared_ptr<CarPartMaterial>>& slots) const {
    for (const auto& record : records)
        slots.push_back(std::make_shared<CarPartMaterial>(record, Finish(record->colorType), build));
}

std::shared_ptr<Material> MaterialSlotsFactory::Finish(MaterialID type) const {
    return materialsLib.GetMaterialCopyOrDefault(type);
}

VehicleMaterialSlots::VehicleMaterialSlots(const std::shared_ptr<CarTuningData>& build,
                                           const MaterialSlotsFactory& factory) {
    std::vector<std::shared_ptr<CarPartMaterial>> slots;
    factory.CreateSlots(factory.AddMissedPartTypes(build->paintParams), build, slots);
    for (const auto& slot : slots)
        map.insert_or_assign(slot->Params().SlotID(), slot);
}

void VehicleMaterialSlots::Rebind(const std::shared_ptr<CarTuningData>& build, const MaterialSlotsFactory& factory) {
    // Of two records for one slot the later is bound last, as in the constructor. The lookup
    // throws for a slot without an entry, so it relies on the map that the constructor filled.
    for (const auto& record : factory.AddMissedPartTypes(build->paintParams))
        map.at(record->SlotID())->Rebind(record, *factory.Finish(record->colorType));
}

std::vector<std::shared_ptr<CarPartMaterial>> VehicleMaterialSlots::GetAll() const {
    std::vector<std::shared_ptr<CarPartMaterial>> slots;
    for (const auto& [id, slot] : map)
        slots.push_back(slot);
    return slots;
}

} // namespace game
