/*
 * Bakes ambient shade into vertex colours. Every vertex with a normal casts the same fan of rays,
 * turned to its normal, and its colour is multiplied by the light that remains. A mesh without
 * normals only gets its missing colours filled with white.
 */
#include "bake/mesh/occlusion.h"

#include "bake/mesh/outline.h"

namespace bake {
namespace {

/// Spread over the half sphere around +z as light is gathered: most of them near the middle.
std::vector<Vec3> Directions(int count) {
    constexpr float goldenAngle = 137.50776f;
    std::vector<Vec3> directions;
    for (int i = 0; i < count; ++i) {
        // The square root spreads points evenly over a disc, and lifting them onto the sphere
        // crowds them around +z. Plain averaging of the rays therefore already weighs them by the
        // cosine.
        const float share = (i + 0.5f) / count;
        directions.emplace_back(OnCircle(goldenAngle * i, std::sqrt(share)), std::sqrt(1 - share));
    }
    return directions;
}

} // namespace

MeshData Occluded(MeshData mesh, const RayTarget& surroundings, const OcclusionSettings& settings) {
    const std::vector<Vec3> directions = Directions(settings.rays);
    mesh.colors.resize(mesh.positions.size(), Vec4(1));
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        const Vec3 eye = mesh.positions[i] + mesh.normals[i] * settings.lift;
        const Mat3 frame(LookRotation(mesh.normals[i]));
        // Near hits count more: one at half the reach adds 1 - 0.25 = 0.75, and one at the full
        // reach adds nothing.
        float hidden = 0;
        for (const Vec3 direction : directions)
            if (const auto hit = surroundings.Cast({eye, frame * direction}, settings.reach))
                hidden += 1 - std::pow(hit->distance / settings.reach, 2.0f);
        mesh.colors[i] *= Vec4(Vec3(Lerp(1, settings.darkest, hidden / settings.rays)), 1);
    }
    return mesh;
}

} // namespace bake
