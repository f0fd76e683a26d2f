/*
 * Builds a flat band through the knots that a subclass supplies, two corners to a knot. The mesh
 * is made anew in each Submit, since without a fixed facing its sides turn with the camera.
 */
#include "engine/render/drawables/ribbon.h"

#include "engine/render/pipeline/draw_list.h"

namespace engine {

Ribbon::Ribbon() {
    material = Material::Effect(nullptr);
}

Bounds Ribbon::WorldBounds() const {
    Bounds bounds;
    for (const Knot& knot : Knots())
        bounds.Encapsulate(Bounds::Around(knot.position, Vec3(std::max(startWidth, endWidth))));
    return bounds;
}

void Ribbon::Submit(DrawList& list) {
    const std::vector<Knot> knots = Knots();
    MeshData data;
    float length = 0;
    for (uint32_t i = 0; i < knots.size(); ++i) {
        const auto& [position, progress] = knots[i];
        // The first and last knots stand in for the neighbour they lack, so the direction there
        // comes from one segment. It also makes the first distance added to length zero.
        const Vec3 before = knots[i == 0 ? 0 : i - 1].position;
        const Vec3 after = knots[std::min<size_t>(i + 1, knots.size() - 1)].position;
        // Taking the direction from both neighbours lets the two segments at a bend share one
        // edge.
        const Vec3 across = Normalized(glm::cross(facing.value_or(list.view.position - position), after - before));
        length += glm::distance(before, position);

        for (const float side : {0.0f, 1.0f}) {
            data.positions.push_back(position + across * (side - 0.5f) * Lerp(startWidth, endWidth, progress));
            data.uvs.emplace_back(textureLength ? length / *textureLength : progress, side);
            data.colors.push_back(Lerp(startColor, endColor, progress).ToLinear());
        }
        // Knot i owns corners 2i and 2i + 1. Knot 1 therefore closes the quad 0, 2, 3, 1 with knot
        // 0.
        if (i > 0)
            data.AddQuad(2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 1);
    }
    band.SetData(std::move(data));
    list.Add(band, *material, Mat4());
}

} // namespace engine
