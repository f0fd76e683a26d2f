#include "game/decals/projection/decal_builder.h"
#include "support/log_watch.h"
#include "support/scene_test.h"

namespace game {
namespace {

/// A box at the origin, and a surface in its middle that faces it, at z = 0.
class DecalProjection : public testing_support::SceneTest {
protected:
    /// Corners in the plane z = 0. Facing -z, the way the box looks from, unless `away`.
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, bool away = false) {
        const auto first = static_cast<uint32_t>(surface.positions.size());
        for (const Vec2 corner : {a, away ? c : b, away ? b : c})
            surface.positions.emplace_back(corner, 0);
        surface.AddTriangle(first, first + 1, first + 2);
    }

    MeshData Build() {
        Node& node = Node::Create("Surface");
        const Ref<MeshRenderer> renderer = node.AddComponent<MeshRenderer>(std::make_shared<Mesh>(surface));
        return DecalBuilderV2::BuildDecalForObjects(decal, std::array{renderer});
    }

    MeshData surface;
    Decal decal{Node::Create("Box"), DecalSprite{.uv = {{0.25f, 0.5f}, {0.75f, 1}}}};
};

TEST_F(DecalProjection, KeepsWhatFacesItAndCutsItAtTheBox) {
    AddTriangle({-0.2f, -0.2f}, {-0.2f, 0.2f}, {0.2f, -0.2f});
    AddTriangle({0.3f, 0.3f}, {0.3f, 0.9f}, {0.9f, 0.3f});
    AddTriangle({-0.4f, -0.4f}, {-0.4f, -0.3f}, {-0.3f, -0.4f}, true);
    const MeshData skin = Build();

    EXPECT_EQ(skin.TriangleCount(), 1 + 2); // the one that crosses two faces of the box is a quadrangle
    EXPECT_EQ(skin.VertexCount(), 3 + 4);
    for (const Vec3 position : skin.positions) {
        EXPECT_LE(std::max(position.x, position.y), 0.5f + 1e-5f);
        EXPECT_NEAR(position.z, -DecalBuilderV2::pushDistance, 1e-6f); // lifted towards the box
    }
}

TEST_F(DecalProjection, MapsTheBoxOntoThePictureAndClampsBeyondIt) {
    AddTriangle({-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f});
    const MeshData skin = Build();
    ASSERT_EQ(skin.VertexCount(), 3);
    EXPECT_EQ(skin.uvs[0], Vec2(0.25f, 0.5f));
    EXPECT_EQ(skin.uvs[1], Vec2(0.25f, 1));
    EXPECT_EQ(skin.uvs[2], Vec2(0.75f, 0.5f));
}

TEST_F(DecalProjection, TakesItsPicturesProportions) {
    decal.sprite->aspect = 2;
    decal.box->SetLocalScale({1.5f, 1, 1});
    Build();
    EXPECT_EQ(decal.box->LocalScale(), Vec3(1.5f, 0.75f, 1));
}

TEST_F(DecalProjection, WeldsCornersThatLieCloseToAnEarlierOne) {
    // The earlier corner has been lifted 3 mm, so one 4 mm beside it lies 5 mm from it, and one 6.5 mm beside it
    // lies just over the 6 mm within which corners are welded. The middle pairs straddle cells of the search.
    for (const float x : {-0.3f, 0.047f, 0.29f}) {
        for (const auto& [y, gap] : {std::pair(0.0f, 0.004f), {-0.25f, 0.0065f}}) {
            AddTriangle({x - 0.1f, y}, {x - 0.1f, y + 0.1f}, {x, y});
            AddTriangle({x + gap, y}, {x + gap, y + 0.1f}, {x + 0.1f, y});
        }
    }
    const MeshData skin = Build();
    EXPECT_EQ(skin.TriangleCount(), 12);
    EXPECT_EQ(skin.VertexCount(), 3 * (6 - 1 + 6));
}

TEST_F(DecalProjection, LeavesItEmptyWithoutAPictureOrAnythingInReach) {
    AddTriangle({2, 2}, {2, 3}, {3, 2});
    EXPECT_TRUE(Build().IsEmpty());

    AddTriangle({-0.2f, -0.2f}, {-0.2f, 0.2f}, {0.2f, -0.2f});
    decal.sprite.reset();
    EXPECT_TRUE(Build().IsEmpty());
}

TEST_F(DecalProjection, SkipsSurfacesTurnedAsFarAwayAsItsLimit) {
    decal.maxAngle = 45;
    // Tilted about y by 44 and by 46 degrees, around x = 0.2 and x = -0.2.
    for (const auto& [x, degrees] : {std::pair(0.2f, 44.0f), {-0.2f, 46.0f}}) {
        const Vec3 across = Vec3(std::cos(Radians(degrees)), 0, std::sin(Radians(degrees))) * 0.1f;
        const auto first = static_cast<uint32_t>(surface.positions.size());
        surface.positions.insert(surface.positions.end(),
                                 {Vec3(x, 0, 0) - across, {x, 0.1f, 0}, Vec3(x, 0, 0) + across});
        surface.AddTriangle(first, first + 1, first + 2);
    }
    const MeshData skin = Build();
    ASSERT_EQ(skin.TriangleCount(), 1);
    EXPECT_GT(skin.positions[0].x, 0);
}

TEST_F(DecalProjection, TimesEachBuildAndSumsUpEveryTenth) {
    StatisticsManager samples;
    for (const double sample : {2, 4, 4, 4, 5, 5, 7, 9})
        samples.AddSample(sample);
    EXPECT_DOUBLE_EQ(samples.GetMean(), 5);
    EXPECT_DOUBLE_EQ(samples.GetVariance(), 32.0 / 7);

    AddTriangle({-0.2f, -0.2f}, {-0.2f, 0.2f}, {0.2f, -0.2f});
    Node& node = Node::Create("Surface");
    const Ref<MeshRenderer> renderer = node.AddComponent<MeshRenderer>(std::make_shared<Mesh>(surface));
    DecalBuilderV2::statsManager = {};
    for (int build = 0; build < 10; ++build)
        EXPECT_EQ(DecalBuilderV2::BuildDecalForObjectsBenchmarked(decal, std::array{renderer}).positions.size(),
                  Build().positions.size());
    EXPECT_LOGGED("ms of Box");
    EXPECT_LOGGED("Average Execution Time after 10 samples");
    EXPECT_EQ(DecalBuilderV2::statsManager.GetSampleCount(), 10);
}

} // namespace
} // namespace game
