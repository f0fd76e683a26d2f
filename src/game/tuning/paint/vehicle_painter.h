/*
 * Gives parts and renderers the materials of one car's slots. The renderer overload wraps each
 * renderer as a part and passes it to the virtual Repaint, which asks the part for its slot and
 * sets that slot's material.
 */
#pragma once

#include "game/tuning/paint/material_settable.h"
#include "game/tuning/paint/vehicle_material_slots.h"

namespace game {

/// Hands out one car's paint.
class IVehiclePainter {
public:
    virtual ~IVehiclePainter() = default;

    /// A part without a slot keeps its own material.
    virtual void Repaint(IMaterialSettable& part) const = 0;
    virtual std::shared_ptr<Material> Get(MaterialSlot slot) const = 0;

    void Repaint(std::span<const Ref<MeshRenderer>> renderers, MaterialSlot slot) const {
        for (const Ref<MeshRenderer>& renderer : renderers)
            if (PaintablePart part(renderer, slot); renderer)
                Repaint(part);
    }
};

class VehiclePainter : public IVehiclePainter {
public:
    explicit VehiclePainter(std::shared_ptr<const VehicleMaterialSlots> slots) : slots(std::move(slots)) {}

    // This override hides the base's renderer overload, so that one is reached through
    // IVehiclePainter.
    void Repaint(IMaterialSettable& part) const override {
        // Get throws for a slot missing from the map, so NONE and values outside the enum stop
        // here.
        if (const MaterialSlot slot = part.MaterialType(); slot != MaterialSlot::NONE && IsEnumerator(slot))
            part.SetMaterial(Get(slot));
    }
    std::shared_ptr<Material> Get(MaterialSlot slot) const override { return slots->Get(slot); }

private:
    std::shared_ptr<const VehicleMaterialSlots> slots;
};

} // namespace game
