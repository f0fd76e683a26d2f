/*
 * Exercises the tools that cut, trim, scatter and merge vehicle meshes, mostly on a flat strip
 * whose corner and triangle counts can be worked out by hand. The strip's node stands at x = 10
 * while its mesh data starts at x = 0, so mixing up world and local space changes the results. The
 * cutting tests compare triangles and corners before and after, and the combiner test builds small
 * trees of nodes and counts the corners that come out.
 */
#include "engine/async/main_loop.h"
#include "engine/input/input.h"
#include "engine/physics/mesh_colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/vehicle/meshes/mesh_complex_parallel.h"
#include "game/vehicle/meshes/mesh_hole_creator.h"
#include "game/vehicle/meshes/mesh_remover.h"
#include "game/vehicle/meshes/quarlen_mesh_combiner.h"
#include "support/scene_test.h"

namespace game {
namespace {

/// A row of unit squares along +x, on the ground, two triangles to each. Corner 2i is at (i, 0, 0), 2i + 1 at
/// (i, 0, 1).
MeshData Strip(int squares) {
    // Neighbouring squares share two corners, so n squares give 2n + 2 corners and 2n triangles:
    // Strip(4) has 10 and 8. The corners of each quad run in the order whose cross product points
    // up, matching the normals.
    MeshData strip;
    for (int i = 0; i <= squares; ++i) {
        const auto x = static_cast<float>(i);
        strip.positions.insert(strip.positions.end(), {{x, 0, 0}, {x, 0, 1}});
        strip.normals.insert(strip.normals.end(), 2, axis::up);
        strip.uvs.insert(strip.uvs.end(), {{x, 0}, {x, 1}});
        if (i > 0)
            strip.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    return strip;
}

class MeshTools : public testing_support::SceneTest {
protected:
    Input input;
    Physics physics;
    /// In the world the strip runs from x = 10 to 14.
    Node& strip = Node::Create("Strip", {}, [](Node& node) { node.SetPosition({10, 0, 0}); });
};

TEST_F(MeshTools, AHoleTakesEveryTriangleWithACornerInTheBoxAndKeepsTheCorners) {
    struct Case {
        const char* what;
        Bounds box;
        int triangles;
    };
    for (const auto& [what, box, triangles] : {
             // The box is in world space. Around x = 2 it misses the strip, though it would hold a
             // corner if it were compared with the local positions.
             Case{"misses", Bounds::Around({2, 0, 0}, Vec3(1)), 8},
             // Only the corner at (12, 0, 0), which three triangles share
             Case{"has a corner on its face", {{12, -1, -1}, {12, 1, 0}}, 5},
             Case{"crosses triangles between their corners", {{12.2f, -1, 0.2f}, {12.8f, 1, 0.8f}}, 8},
         }) {
        const MeshData cut = MashHoleCreatorV2::BuildMeshWithHole(strip, Strip(4), box).value();
        EXPECT_EQ(cut.TriangleCount(), triangles) << what;
        // Corners that no triangle uses any more stay in place, so the remaining indices keep
        // their meaning.
        EXPECT_EQ(cut.positions, Strip(4).positions) << what;
        EXPECT_TRUE(cut.IsValid()) << what;
    }
}

TEST_F(MeshTools, AMeshThatCannotBeReadGivesNoHoleAndTheOlderCutterKeepsItWhole) {
    MeshData broken = Strip(2);
    broken.triangles.push_back(99); // a corner that is not there, and a triangle left unfinished
    const Bounds box = Bounds::Around({11, 0, 0}, Vec3(1));
    // The newer cutter returns an empty optional and logs the name it was passed, while the older
    // one below returns the triangles unchanged and logs the node's name.
    EXPECT_FALSE(MashHoleCreatorV2::BuildMeshWithHole(strip, broken, box, "Roof"));
    EXPECT_LOGGED_ERROR("Mesh Roof is not readable.");

    const auto& cutter = Node::Create("Box").AddComponent<BoxCollider>(Vec3(2), Vec3(11, 0, 0));
    EXPECT_EQ(MeshHoleCreator::BuildMeshWithHole(strip, broken, cutter).triangles, broken.triangles);
    EXPECT_LOGGED_ERROR("Mesh Strip is not readable.");
}

TEST_F(MeshTools, TrimmingARendererDropsTheCornersInTheBoxAndWhatTheyHeld) {
    auto& renderer = strip.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Strip(4)));
    auto& remover = strip.AddComponent<MeshRemover>();
    remover.mfilter = renderer;
    // The box spans x from 11.5 to 12.5 and z from -1 to 2, which takes in both corners at x = 12
    // and no others.
    remover.boxCol = Node::Create("Box").AddComponent<BoxCollider>(Vec3(1, 2, 3), Vec3(12, 0, 0.5f));
    remover.GetMesh();

    const MeshData& trimmed = renderer.mesh->Data();
    // The collected positions are in world space, although the mesh stores these corners at x = 2.
    EXPECT_EQ(remover.boundspositions, (std::vector<Vec3>{{12, 0, 0}, {12, 0, 1}}));
    // Unlike the hole cutters, the remover drops the corners themselves: 10 - 2 leaves 8. The
    // remaining indices have to be renumbered to match, which the validity check below covers.
    EXPECT_EQ(trimmed.VertexCount(), 8);
    // The first square and the last: the middle two each had a corner at x = 2.
    EXPECT_EQ(trimmed.TriangleCount(), 4);
    EXPECT_TRUE(trimmed.IsValid());
    // The last corner moves from index 9 to 7 and must bring its own uv along.
    EXPECT_EQ(trimmed.uvs.back(), Vec2(4, 1));
}

TEST_F(MeshTools, ReleasingQKnocksOutTheTriangleUnderThePointer) {
    const MeshData shape = Strip(4);
    auto& collider = strip.AddComponent<MeshCollider>(shape.positions, shape.triangles);
    strip.AddComponent<MeshRemover>();
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    const Vec3 aim{12.3f, 0, 0.6f};
    // Looking straight down, the camera needs an up vector that is not parallel to its view, hence
    // forward.
    camera.GetNode().SetPose(aim + 10.0f * axis::up, LookRotation(axis::down, axis::forward));
    const Ray down{aim + axis::up, axis::down};
    const Ray beside{aim + axis::up + axis::right, axis::down};
    // The aim point is at local x = 2.3, in the third square, which holds triangles 4 and 5. This
    // confirms that the ray hits before anything is cut.
    ASSERT_EQ(physics.Raycast(down, 2)->triangle, 4);

    // As a window would, in the frame's own input phase
    const auto press = [&](bool down) {
        // The hook lives only as long as this call, so the key state is reported just for the
        // frames run here.
        const PhaseHook key(Phase::Input, [&] { input.ReportKey("q", down); });
        RunFrames();
    };
    input.ReportPointer({.position = Vec2(camera.WorldToScreenPoint(aim))});
    press(true);
    // Pressing alone changes nothing: 8 triangles of 3 indices are still there.
    EXPECT_EQ(collider.Mesh().Indices().size(), 24);
    press(false);

    // One triangle fewer is 24 - 3 = 21 indices. The raycasts then show that the physics shape has
    // changed too, with a hole at the aim point and the next square still solid.
    EXPECT_EQ(collider.Mesh().Indices().size(), 21);
    EXPECT_FALSE(physics.Raycast(down, 2));
    EXPECT_TRUE(physics.Raycast(beside, 2));
}

TEST_F(MeshTools, ALoadTestScattersAThousandCopiesInTheirOwnColours) {
    strip.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Strip(1)), std::make_shared<Material>());
    auto& test = Node::Create("Load test").AddComponent<MeshComplexParallel>();
    test.templateForInstance = strip;
    test.FillArray();
    // Filling a second time must replace the colours, not append to them, or the count below would
    // double.
    test.FillArray();
    ASSERT_EQ(test.listColors.size(), MeshComplexParallel::copies);
    for (const Color color : test.listColors) {
        const Hsv hsv = color.ToHsv();
        ASSERT_NEAR(hsv.s, 1, 1e-4f);
        ASSERT_GE(hsv.v, 0.5f - 1e-4f);
    }
    RunFrames();

    std::vector<Ref<MeshRenderer>> copies = scenes.FindAll<MeshRenderer>();
    // The search also finds the template's own renderer, which would make the count one too many.
    std::erase(copies, strip.GetComponent<MeshRenderer>());
    ASSERT_EQ(copies.size(), MeshComplexParallel::copies);
    // The copies share the template's material, so their colours have to come from each renderer's
    // tint.
    EXPECT_EQ(copies.front()->material, strip.GetComponent<MeshRenderer>()->material);
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->tint, test.listColors[i]);
        EXPECT_TRUE(Bounds({}, Vec3(MeshComplexParallel::spread)).Contains(copies[i]->GetNode().Position()));
    }
}

/// A node under `parent` showing that many corners on a line along +x, from its own origin.
Node& Dots(Node& parent, int corners, const std::shared_ptr<Material>& material = nullptr) {
    // Needs at least 3 corners, because the single triangle uses the first three. The others
    // belong to no triangle and only add to the corner count.
    MeshData dots;
    for (int i = 0; i < corners; ++i)
        dots.positions.emplace_back(0.001f * static_cast<float>(i), 0, 0);
    dots.AddTriangle(0, 1, 2);
    Node& node = parent.AddChild("Dots");
    node.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(dots)), material);
    return node;
}

std::vector<int> CornersOfEach(const std::vector<Ref<Node>>& merged) {
    std::vector<int> corners;
    for (const Ref<Node>& node : merged) {
        // A merged node can hold several renderers, one for each look, so their corners are
        // summed.
        int count = 0;
        for (const Ref<MeshRenderer>& renderer : node->GetComponentsInChildren<MeshRenderer>())
            count += renderer->mesh->Data().VertexCount();
        corners.push_back(count);
    }
    return corners;
}

TEST_F(MeshTools, TheCombinerMergesInBatchesOfBoundedSizeAndTakesAllThatIsShown) {
    struct Case {
        const char* what;
        std::vector<int> parts; ///< corners of each, 0 for a node without a mesh
        std::vector<int> merged;
    };
    for (const auto& [what, sizes, merged] : {
             // A second 30'000 would bring the first batch to 60'000, over the limit, so a new
             // batch starts there and still has room for the last 10'000.
             Case{"fills a batch up to its limit", {30'000, 30'000, 10'000}, {30'000, 40'000}},
             Case{"lets one large mesh stand alone", {60'000, 10}, {60'000, 10}},
             Case{"counts a node without a mesh as nothing", {0, 100, 0, 200}, {300}},
             Case{"has nothing to merge", {}, {}},
         }) {
        Node& root = strip.AddChild("Accessories");
        for (const int corners : sizes)
            corners ? Dots(root, corners) : root.AddChild("Empty");
        const Ref<Node> last = QuarlenMeshCombiner::Combiner(root);
        // After this frame the root itself is gone from the strip, even when there was nothing to
        // merge, so the children left are the merged nodes alone.
        RunFrames();

        const std::vector<Ref<Node>> beside = strip.Children();
        EXPECT_EQ(CornersOfEach(beside), merged) << what;
        EXPECT_EQ(last, merged.empty() ? Ref<Node>() : beside.back()) << what;
        for (const Ref<Node>& node : beside) {
            EXPECT_EQ(node->GetLayer(), layers::car) << what;
            // Leaves the strip bare for the next case and for the child count at the end.
            node->DestroyNow();
        }
    }

    // In the same places, with their own looks, however deep they lie; what is hidden goes with the rest.
    const auto chrome = std::make_shared<Material>();
    Node& root = strip.AddChild("Accessories");
    root.SetPose({0, 1, 0}, FromEuler({0, 90, 0}));
    Node* deep = &root;
    for (int level = 0; level < 5; ++level)
        deep = &deep->AddChild("Level");
    deep->SetLocalPosition({0, 0, 2});
    // Each part has a different number of corners, so the counts below tell which ones were
    // merged. The mirrored scale makes this line run the other way from its origin, which shifts
    // its bounds by 0.002, well above the tolerance used below.
    Dots(*deep, 3, chrome).SetLocalScale({-1, 1, 1});
    Dots(root, 4).GetComponent<MeshRenderer>()->castsShadow = false;
    Dots(root, 5).SetActive(false);
    // Has the same material as the 3-corner part, so if it were wrongly included that look would
    // count 9 corners.
    Dots(*deep, 6, chrome).GetComponent<MeshRenderer>()->SetEnabled(false);
    // Has to be measured before merging, since the original parts go with the root.
    const Bounds deepest = deep->GetComponentInChildren<MeshRenderer>()->WorldBounds();

    const Ref<Node> last = QuarlenMeshCombiner::Combiner(root);
    RunFrames();
    ASSERT_TRUE(last);
    EXPECT_EQ(strip.ChildCount(), 1);
    const auto looks = last->GetComponentsInChildren<MeshRenderer>();
    // One merged node holds two looks, because the visible parts differ in material and in whether
    // they cast shadows.
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0]->material, chrome);
    EXPECT_EQ(looks[0]->mesh->Data().VertexCount(), 3);
    EXPECT_LT(glm::distance(looks[0]->WorldBounds().min, deepest.min), 1e-5f);
    EXPECT_LT(glm::distance(looks[0]->WorldBounds().max, deepest.max), 1e-5f);
    EXPECT_TRUE(looks[0]->castsShadow && !looks[1]->castsShadow);
    EXPECT_EQ(looks[1]->mesh->Data().VertexCount(), 4);
}

} // namespace
} // namespace game
