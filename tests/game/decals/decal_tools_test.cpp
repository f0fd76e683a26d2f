/*
 * Checks the maths under the decals on plain values, without a scene: the matrices that carry
 * points into the box, the clipping and halving of polygons, the blending of baked pictures and
 * the merging of bounds. Each test feeds in numbers simple enough to work out by hand.
 */
#include "game/decals/projection/decal_builder.h"
#include "game/decals/projection/decal_tools.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(DecalTools, TheOrthographicBoxLandsOnTheUnitCubeAndTheTransformsComposeInOrder) {
    // The camera looks along -z, so the near plane at 1 is z = -1 and the far one at 11 is z =
    // -11. The middle of the box, (2, 1, -6), lands on the origin.
    const Mat4 projection = GetOrthographicProjectionMatrix(-2, 6, -1, 3, 1, 11);
    const std::pair<Vec3, Vec3> corners[] = {
        {{-2, -1, -1}, {-1, -1, -1}}, {{6, 3, -11}, {1, 1, 1}}, {{2, 1, -6}, {0, 0, 0}}};
    for (const auto& [point, expected] : corners) {
        const Vec3 got = TransformPoint(projection, point);
        EXPECT_NEAR(glm::distance(got, expected), 0, 1e-5f) << got.x << " " << got.y << " " << got.z;
    }
    // Skewed x by y first, then scaled, turned a quarter about z, and moved.
    const Mat4 all = GetTranslationMatrix({10, 0, 0}) * GetRotationMatrix({0, 0, 90}) * GetScaleMatrix({2, 2, 2}) *
                     GetSkewMatrix(0.5f);
    const Vec3 moved = TransformPoint(all, {1, 2, 0}); // skew: (2, 2, 0); scale: (4, 4, 0); turn: (-4, 4, 0)
    EXPECT_NEAR(glm::distance(moved, Vec3(6, 4, 0)), 0, 1e-5f) << moved.x << " " << moved.y;
}

TEST(DecalTools, ATriangleCutByTheBoxAndHalvedKeepsItsCornersAndGainsItsMidpoints) {
    // Half of it reaches past the right face, at x = 0.5.
    const DecalPolygonV2 triangle = InitPolygoner({0, 0, 0}, {1, 0, 0}, {0, 0.4f, 0});
    const DecalPolygonV2 cut = ClipPolygon(triangle, decalClipPlanes[0]);
    // The corner at x = 1 is cut off, and its two edges meet the face at (0.5, 0, 0) and (0.5,
    // 0.2, 0), so three corners become four.
    ASSERT_EQ(cut.count, 4u);
    for (const Vec3 corner : cut.Corners())
        EXPECT_LE(corner.x, 0.5f + 1e-6f);
    EXPECT_EQ(ClipPolygon(InitPolygoner({2, 0, 0}, {3, 0, 0}, {2, 1, 0}), decalClipPlanes[0]).count, 0u)
        << "wholly outside";

    const DecalPolygonV2 halved = SubdividePolygon(triangle);
    ASSERT_EQ(halved.count, 6u);
    // Corners stand at the even places and midpoints at the odd ones.
    EXPECT_EQ(halved.corners[1], Vec3(0.5f, 0, 0));
    EXPECT_EQ(halved.corners[5], Vec3(0, 0.2f, 0)) << "the last edge closes back to the first corner";
}

TEST(DecalTools, BakedPicturesLayOverEachOtherByTheirAlpha) {
    Image under({2, 1}, Color(1, 0, 0, 1));
    Image over({2, 1}, colors::clear);
    over.Set(1, 0, Color(0, 0, 1, 1));
    Image half({2, 1}, Color(0, 1, 0, 0.5f));
    const std::vector<Image> layers{under, over, half};
    const Image combined = CombineRenderTextures(layers);
    const auto near = [](Color got, Color expected) {
        return glm::all(glm::lessThanEqual(glm::abs(got.Channels() - expected.Channels()), glm::vec4(2 / 255.0f)));
    };
    // Alpha is blended by the same weights as colour: 0.5 * 0.5 + 1 * 0.5 = 0.75.
    EXPECT_TRUE(near(combined.Get(0, 0), Color(0.5f, 0.5f, 0, 0.75f))) << "red under half a green";
    EXPECT_TRUE(near(combined.Get(1, 0), Color(0, 0.5f, 0.5f, 0.75f))) << "blue over red, then half a green";
    EXPECT_TRUE(CombineRenderTextures({}).IsEmpty());
    // Pictures of different sizes are refused.
    EXPECT_THROW(CombineTextures(under, Image({1, 1})), Error);

    const Bounds boxes[] = {Bounds::Around({0, 0, 0}, {2, 2, 2}), Bounds{}, Bounds::Around({5, 0, 0}, {2, 2, 2})};
    const Bounds all = CalculateCombinedBounds(boxes);
    EXPECT_EQ(all.min, Vec3(-1, -1, -1));
    // The last box reaches from x = 4 to 6.
    EXPECT_EQ(all.max, Vec3(6, 1, 1));
    EXPECT_EQ(CalculateCombinedBounds({}).Size(), Vec3(0));
}

} // namespace
} // namespace game
