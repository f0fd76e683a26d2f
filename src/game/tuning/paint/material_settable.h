/*
 * Lets a slot's material be put on things without knowing what they are: each tells its slot and
 * takes a material. `PaintablePart` does so for a single mesh renderer.
 */
#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/records/build/car_paint_param.h"

namespace game {

/// Anything that wears the material of a paint slot.
class IMaterialSettable {
public:
    virtual ~IMaterialSettable() = default;

    virtual MaterialSlot MaterialType() const = 0;
    virtual void SetMaterial(const std::shared_ptr<Material>& material) = 0;
};

class PaintablePart : public IMaterialSettable {
public:
    PaintablePart(Ref<MeshRenderer> renderer, MaterialSlot slot) : renderer(renderer), slot(slot) {}

    MaterialSlot MaterialType() const override { return slot; }
    // Hands on the shared material, so later edits to it show on this renderer too.
    void SetMaterial(const std::shared_ptr<Material>& material) override { renderer->material = material; }

private:
    Ref<MeshRenderer> renderer;
    MaterialSlot slot;
};

} // namespace game
