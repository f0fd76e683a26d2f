/*
 * Tests the parts of the scene that can be worked out without drawing: camera mathematics,
 * visibility, loading of models and materials, and the timing of particles and trails. Files are
 * written to a temporary folder and found through an Assets object that is opened on it
 * afterwards. What depends on time is driven by running frames, and the expected numbers follow
 * from rate, duration and speed.
 */
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/trail_renderer.h"
#include "engine/render/model.h"
#include "support/matchers.h"
#include "support/scene_test.h"
#include "support/shapes.h"

namespace engine {
namespace {

using namespace testing_support;

/// What holds with no renderer at all.
using Scenery = SceneTest;

TEST_F(Scenery, ScreenPointsAndRaysAgree) {
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.GetNode().SetPose({3, 2, 1}, FromEuler({20, 70, 0}));
    // A viewport that does not begin at the left edge brings out any conversion that forgets its
    // offset.
    camera.viewport = {{0.5f, 0}, {1, 1}};
    // Given in the camera's own space: 1 to the right, 2 up and 8 ahead.
    const Vec3 point = camera.GetNode().TransformPoint({1, 2, 8});

    for (const bool orthographic : {false, true}) {
        for (const Vec2 shift : {Vec2(0), Vec2(0.2f, -0.1f)}) {
            camera.lens.orthographic = orthographic;
            camera.lens.shift = shift;
            const Vec3 screen = camera.WorldToScreenPoint(point);
            EXPECT_GT(screen.x, camera.PixelRect().Center().x);
            // The shift of -0.1 lowers the picture by a tenth of its height, so the bound is
            // lowered by as much.
            EXPECT_GT(screen.y, camera.PixelRect().Center().y - 0.1f * camera.PixelRect().Height());
            // The z of the screen point carries the depth, without which the way back could not
            // tell how far to go.
            EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point, 1e-3f));
            const Ray ray = camera.ScreenPointToRay(screen);
            // The distance is measured from the ray's own origin, since orthographic rays do not
            // all start at the camera.
            EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point, 1e-3f));
        }
        // What the camera looks straight at stands where the shift puts it.
        const Vec3 ahead = camera.GetNode().TransformPoint({0, 0, 5});
        const Rect picture = camera.PixelRect();
        // The camera still has the last shift of the inner loop, (0.2, -0.1), in parts of the
        // picture's size. A change to that list must be repeated here.
        EXPECT_THAT(Vec2(camera.WorldToScreenPoint(ahead)),
                    IsNear(picture.Center() + Vec2(0.2f, -0.1f) * picture.Size(), 1e-2f));
    }
}

TEST_F(Scenery, VisibilityFollowsPoseMeshAndMaskAtOnce) {
    MeshRenderer& ball = Place(Ball(4), {}, {0, 0, 10});
    // With no camera in the scene nothing is visible. The camera made next stands at the origin
    // and looks along z, towards the ball.
    EXPECT_FALSE(ball.IsVisible());
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    EXPECT_TRUE(ball.IsVisible());

    ball.GetNode().SetPosition({0, 0, -10});
    EXPECT_FALSE(ball.IsVisible());
    // The node stays at z = -10, but its mesh moves by 20, so the ball is back at 10. Bounds kept
    // from before the edit would still put it behind the camera.
    ball.mesh->Edit([](MeshData& data) { data.Transform(Compose({0, 0, 20}, Quat())); });
    EXPECT_TRUE(ball.IsVisible());
    camera.cullingMask = {Layer::UI};
    EXPECT_FALSE(ball.IsVisible());
}

TEST_F(Scenery, InstancesOfAModelShareItsMeshesAndABadOneIsReportedOnce) {
    ModelData data{{.name = "Car"}};
    data.root.AddChild("Axle", {0, 1, 2}).AddPart("Wheel", Ball(3)->Data(), {.look = Look::Chrome}).extras["side"] =
        "left";
    const TemporaryFolder folder;
    WriteFile(folder.path / "Car.glb", data.ToGlb());
    // Only the four letters a binary glTF file starts with, so it is found and recognised but
    // cannot be read.
    WriteTextFile(folder.path / "Wreck.glb", "glTF");
    const Assets assets(folder.path);

    const Ref<Node> first = InstantiateModel("Car")->Find("Axle/Wheel");
    const Ref<Node> second = InstantiateModel("Car")->Find("Axle/Wheel");
    EXPECT_THAT(first->Position(), IsNear(Vec3(0, 1, 2)));
    EXPECT_EQ(first->GetComponent<ModelExtras>()->json.At("side"), Json("left"));
    // Shared means the same object: an edit to the mesh or material of one instance shows on the
    // other.
    EXPECT_EQ(first->GetComponent<MeshRenderer>()->mesh, second->GetComponent<MeshRenderer>()->mesh);
    EXPECT_EQ(first->GetComponent<MeshRenderer>()->material, second->GetComponent<MeshRenderer>()->material);

    // One model has a broken file and the other has none. Each is asked for twice, and the second
    // failure must be quiet.
    for (const char* address : {"Wreck", "Ghost"}) {
        EXPECT_FALSE(InstantiateModel(address));
        EXPECT_FALSE(InstantiateModel(address));
        EXPECT_LOGGED_ERROR(address);
    }
}

TEST_F(Scenery, AMaterialWhosePicturesAreBadNamesThemAndDoesWithout) {
    const Bytes png = Image({8, 8}, colors::white).ToPng();
    const TemporaryFolder folder;
    // Half of a valid PNG: it begins properly and breaks off in its data.
    WriteFile(folder.path / "Torn.png", std::span(png).first(png.size() / 2));
    const Assets assets(folder.path);

    const Material material = Material::From({.texture = "Torn", .emissionMap = "Lost"});
    EXPECT_FALSE(material.texture || material.emissionMap);
    EXPECT_LOGGED_ERROR("Torn");
    EXPECT_LOGGED_ERROR("Lost");
}

TEST_F(Scenery, ParticlesAreEmittedForTheirDurationAndThenDieOut) {
    ParticleSystem& sparks = Node::Create("Sparks").AddComponent<ParticleSystem>();
    // One second at 20 plus the burst of 5 makes 25. At 1.5 seconds none has reached its lifetime
    // of 2. The last is born at 1 and dies at 3, before the 3.1 seconds run in all. Without
    // variation the lifetimes are equal.
    sparks.settings = {.duration = 1, .rate = 20, .burst = 5, .startLifetime = 2, .variation = 0};
    sparks.Play();

    RunSeconds(1.5);
    EXPECT_NEAR(sparks.Particles().size(), 25, 1);
    EXPECT_FALSE(sparks.IsEmitting());
    RunSeconds(1.6);
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(Scenery, ATrailCoversTheRecentWayAndFadesOnceItsNodeStops) {
    TrailRenderer& trail = Node::Create("Tyre").AddComponent<TrailRenderer>();
    trail.time = 1;
    for (int frame = 0; frame < 180; ++frame) {
        // A sixth of a metre per frame is 10 metres a second at 60 frames, so a trail of one
        // second is 10 long, though the whole way is nearly 30.
        trail.GetNode().SetPosition({0, 0, frame / 6.0f});
        RunFrames();
    }
    EXPECT_NEAR(trail.WorldBounds().Size().z, 10, 0.6);

    RunSeconds(1.1);
    EXPECT_LT(trail.WorldBounds().Size().z, 0.2f);
}

} // namespace
} // namespace engine
