/*
 * Draws a glow as a quad that copies the view's rotation, fading as the viewer leaves the beam.
 */
#include "engine/render/drawables/flare.h"

#include "engine/render/drawables/soft_textures.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

Flare::Flare() {
    // One material serves all flares; colour and strength travel with each submission instead.
    static const auto shared = Material::Effect(soft_textures::Glare(), Blend::Additive);
    material = shared;
}

Bounds Flare::WorldBounds() const {
    // The longer side is used on every axis, because the quad turns with the view.
    return Bounds::Around(GetNode().Position(), Vec3(std::max(size.x, size.y)));
}

void Flare::Submit(DrawList& list) {
    const Vec3 position = GetNode().Position();
    const Vec3 toEye = list.view.position - position;
    const float strength = beamAngle ? SmoothStep(1, 0, Angle(GetNode().Forward(), toEye) / *beamAngle) : 1;
    if (strength <= 0)
        return;

    // Brought forward, or the lamp's own housing would cut it in half.
    const Vec3 center = position + ClampLength(toEye * 0.5f, size.y * 0.5f);
    list.Add(*Mesh::Quad(), *material, Compose(center, list.view.rotation, {size, 1}),
             color.WithAlpha(color.a * strength));
}

} // namespace engine
