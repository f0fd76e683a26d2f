#include "bake/mesh/coarser.h"
#include "bake/mesh/cutting.h"
#include "bake/mesh/editing.h"
#include "bake/mesh/occlusion.h"
#include "bake/mesh/shapes.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

/// Right only for a closed surface that faces outward all over.
float Volume(const MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto at = [&](size_t corner) { return mesh.positions[mesh.triangles[i + corner]] + Vec3(1, 2, 3); };
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST(MeshShapes, AreClosedAndFaceOutward) {
    const Outline letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Polyline square{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    const std::tuple<const char*, MeshData, float> cases[] = {
        {"box", Box({5, 0, 0}, {1, 2, 3}), 6},
        {"rounded box", RoundedBox({}, {1, 2, 3}, 0.05f), 5.98f},
        {"upright cylinder", Cylinder({}, {0, 2, 0}, 1, 64), 2 * pi},
        {"ellipsoid", Ellipsoid({}, {1, 2, 3}, 64), 8 * pi},
        {"cone", Lathe({{0, 0}, {1, 0}, {0, 3}}, 64), pi},
        {"concave", Extrude(letterL, 2), 6},
        {"clockwise and bevelled", Extrude({letterL.rbegin(), letterL.rend()}, 2, 0.03f, 2), 6},
        {"mitred frame", Sweep(Rectangle({0.5f, 0.5f}), square, {.path = Ends::Closed}), 2},
        {"mirrored pair", Symmetric(Box({2, 0, 0}, Vec3(1))), 2},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mesh.IsValid());
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.01f);
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto at = [&](size_t corner) { return mesh.positions[mesh.triangles[i + corner]]; };
            ASSERT_GT(glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), mesh.normals[mesh.triangles[i]]), 0);
        }
    }
}

TEST(MeshShapes, ACylinderIsSmoothAroundAndSharpAtItsRims) {
    const MeshData cylinder = Cylinder({}, axis::forward, 1, 12);
    for (size_t i = 0; i < cylinder.positions.size(); ++i) {
        const Vec3 normal = cylinder.normals[i];
        if (std::abs(normal.z) < 0.999f)
            EXPECT_LT(Angle(normal, cylinder.positions[i] * Vec3(1, 1, 0)), 0.1f);
    }
}

TEST(MeshCutting, PartsABallAlongOneClosedSeam) {
    const MeshData ball = Ellipsoid({}, Vec3(1), 24);
    const Pieces pieces = Cut(ball, [](Vec3 at) { return at.x - 0.3f; });

    EXPECT_NEAR(pieces.inside.ComputeBounds().max.x, 0.3f, 1e-3f);
    EXPECT_NEAR(pieces.outside.ComputeBounds().min.x, 0.3f, 1e-3f);
    EXPECT_NEAR(Volume(pieces.inside) + Volume(pieces.outside), Volume(ball), 1e-3f);
    ASSERT_EQ(pieces.seams.size(), 1u);
    EXPECT_EQ(pieces.seams[0].front(), pieces.seams[0].back());
}

TEST(MeshSimplifying, KeepsTheShapeAndDropsSpecks) {
    const MeshData ball = Ellipsoid({}, Vec3(1), 64);
    const MeshData coarse = Simplified(Merged({ball, Box({3, 0, 0}, Vec3(0.02f))}), 0.02f);

    EXPECT_LT(coarse.TriangleCount(), ball.TriangleCount() / 4);
    EXPECT_NEAR(Volume(coarse), Volume(ball), 0.3f);
    EXPECT_LT(coarse.ComputeBounds().max.x, 1.01f);
}

TEST(MeshOcclusion, ShadesOnlyWhatIsCovered) {
    const RayTarget roof(Box({0, 0.2f, 0}, {4, 0.1f, 4}));
    const MeshData spots{.positions = {{0, 0, 0}, {9, 0, 0}}, .normals = {axis::up, axis::up}};
    const MeshData shaded = Occluded(spots, roof);

    EXPECT_LT(shaded.colors[0].r, 0.35f);
    EXPECT_EQ(shaded.colors[1], Vec4(1));
    EXPECT_NEAR(roof.Cast({{1, 3, 1}, axis::down})->point.y, 0.25f, 1e-4f);
}

} // namespace
} // namespace bake
