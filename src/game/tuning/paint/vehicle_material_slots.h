#pragma once

#include "game/tuning/paint/car_part_material.h"

namespace game {

struct MaterialsLib;

/// Makes a car's paint slots from its build, one material of the library's for each.
class MaterialSlotsFactory {
public:
    using Records = std::vector<std::shared_ptr<CarPaintParam>>;

    explicit MaterialSlotsFactory(const MaterialsLib& materialsLib) : materialsLib(materialsLib) {}

    /// The build's records, then a default one for each slot they leave out; the build's own list stays as it is.
    Records AddMissedPartTypes(const std::optional<Records>& records) const;
    /// Plain, in the library's default colour.
    std::shared_ptr<CarPaintParam> CreateDefaultSlot(MaterialSlot slot) const;
    /// One for each record, in order, each over a material of its own.
    void CreateSlots(const Records& records, const std::shared_ptr<CarTuningData>& build,
                     std::vector<std::shared_ptr<CarPartMaterial>>& slots) const;
    std::shared_ptr<Material> Finish(MaterialID type) const;

private:
    const MaterialsLib& materialsLib;
};

/// Every paint slot of one car. No two cars share a material.
class VehicleMaterialSlots {
public:
    /// Of two records for one slot, the later one holds; a slot with none gets the library's default, which the
    /// build gains only once it is edited.
    VehicleMaterialSlots(const std::shared_ptr<CarTuningData>& build, const MaterialSlotsFactory& factory);

    const std::shared_ptr<Material>& Get(MaterialSlot slot) const { return map.at(slot)->material; }
    const std::shared_ptr<CarPartMaterial>& GetSlotToEdit(MaterialSlot slot) const { return map.at(slot); }
    std::vector<std::shared_ptr<CarPartMaterial>> GetAll() const;
    /// Binds every slot to the records that the build now lists, and shows them: after its paint was replaced.
    void Rebind(const std::shared_ptr<CarTuningData>& build, const MaterialSlotsFactory& factory);

private:
    std::map<MaterialSlot, std::shared_ptr<CarPartMaterial>> map;
};

} // namespace game
