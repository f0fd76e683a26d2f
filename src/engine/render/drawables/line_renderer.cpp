/*
 * Makes the knots of a band from fixed points, with progress counted by point rather than by
 * distance.
 */
#include "engine/render/drawables/line_renderer.h"

#include "engine/scene/node.h"

namespace engine {

std::vector<Ribbon::Knot> LineRenderer::Knots() const {
    if (points.size() < 2)
        return {};
    // A loop has one more knot, which the modulo below puts on the first point: 4 points give 5
    // knots, and knot 4 is point 0.
    std::vector<Knot> knots(points.size() + loops);
    for (size_t i = 0; i < knots.size(); ++i) {
        const Vec3 point = points[i % points.size()];
        knots[i] = {inWorldSpace ? point : GetNode().TransformPoint(point), static_cast<float>(i) / (knots.size() - 1)};
    }
    return knots;
}

} // namespace engine
