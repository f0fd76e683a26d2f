/*
 * Draws a picture on the shared quad, scaled from pixels to metres and turned with either the node
 * or the camera.
 */
#include "engine/render/drawables/sprite_renderer.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    material = Material::Effect(nullptr);
}

Vec2 SpriteRenderer::Size() const {
    return Picture() ? Vec2(Picture()->Size()) / PixelsPerMetre() : Vec2(0);
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!Picture())
        return {};
    // Facing the camera, the picture may turn any way, so the box takes its diagonal on each axis:
    // 3 by 4 metres need 5.
    const Vec3 size = facesCamera ? Vec3(glm::length(Size())) : Vec3(Size(), 0);
    return Bounds::Around(Vec3(0), size).Transformed(GetNode().WorldMatrix());
}

void SpriteRenderer::Submit(DrawList& list) {
    // The picture goes into a copy, because other renderers may share the material.
    textured = *material;
    textured.texture = Picture();

    const Node& node = GetNode();
    const Mat4 pose =
        facesCamera ? Compose(node.Position(), list.view.rotation, node.WorldScale()) : node.WorldMatrix();
    // Flipping is a negative scale about the centre, so the picture stays in place.
    const Vec3 scale(Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1), 1);
    list.Add(*Mesh::Quad(), textured, pose * Compose(Vec3(0), Quat(), scale), color);
}

} // namespace engine
