#pragma once

#include "game/tuning/paint/car_part_material.h"

namespace game {

struct MaterialsLib;

/// Every paint slot of one car. No two cars share a material.
class VehicleMaterialSlots {
public:
    /// Of two records for one slot, the later one holds; a slot with none gets the library's default.
    VehicleMaterialSlots(const std::shared_ptr<CarTuningData>& build, const MaterialsLib& library);

    const std::shared_ptr<Material>& Get(MaterialSlot slot) const { return map.at(slot)->material; }
    const std::shared_ptr<CarPartMaterial>& GetSlotToEdit(MaterialSlot slot) const { return map.at(slot); }
    std::vector<std::shared_ptr<CarPartMaterial>> GetAll() const;
    /// Binds every slot to the records that the build now lists, and shows them: after its paint was replaced.
    void Rebind(const std::shared_ptr<CarTuningData>& build, const MaterialsLib& library);

private:
    static std::map<MaterialSlot, std::shared_ptr<CarPaintParam>> Records(const CarTuningData& build,
                                                                          const MaterialsLib& library);

    std::map<MaterialSlot, std::shared_ptr<CarPartMaterial>> map;
};

} // namespace game
