/*
 * Exercises street props and moving decor in a small physics scene. Props get a trigger box at the
 * origin and a ball is sent through it, so speed and tag decide what they do. The remaining tests
 * call a component's method directly or let time run, then compare positions, facings and material
 * offsets.
 */
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/world/decor/camera_facing.h"
#include "game/world/decor/movers.h"
#include "game/world/decor/surface_animations.h"
#include "game/world/props/size_transforms.h"
#include "game/world/props/static_traffic.h"
#include "game/world/props/trigger_props.h"
#include "support/plain_car.h"
#include "support/scene_test.h"

namespace game {
namespace {

using namespace testing_support;

class Props : public SceneTest {
protected:
    template <class T>
    T& WithTrigger(Node& node) {
        node.AddComponent<BoxCollider>().SetTrigger(true);
        return node.AddComponent<T>();
    }

    /// Sends a ball through the origin for a few steps.
    void Touch(float speed, const char* tag = "") {
        Node& ball = Node::Create("Ball");
        ball.tag = tag;
        ball.AddComponent<SphereCollider>();
        auto& body = ball.AddComponent<Rigidbody>();
        // Without gravity the ball keeps to a straight line along z at the given speed.
        body.SetUseGravity(false);
        body.SetVelocity(axis::forward * speed);
        RunFrames(3);
        // The ball is removed at once, so a second Touch is a new contact and not two balls
        // meeting at the origin.
        ball.DestroyNow();
    }

    Physics physics;
};

TEST_F(Props, DebrisBreaksOnceAndOnlyAtSpeedAndIsClearedAway) {
    const Ref<Node> cone = Node::Create("Cone");
    cone->AddComponent<Rigidbody>().SetKinematic(true);
    auto& flying = WithTrigger<PhysicalCityProp>(*cone);
    flying.GetRigidbody();

    Touch(0.5f);
    EXPECT_FALSE(flying.broken);
    Touch(3);
    // The cone flies off at twice the ball's speed, 3 giving 6; at 0.5 it stayed whole.
    EXPECT_NEAR(flying.propRigidbody->Velocity().z, 6, 0.01f);
    RunSeconds(10);
    // A Ref turns false once its node is destroyed, which is how the clearing away is seen.
    EXPECT_FALSE(cone);

    const Ref<Node> holder = Node::Create("Holder");
    auto& spawner = WithTrigger<PhysicsPropSpawner>(holder->AddChild("Crate"));
    spawner.boxCol = spawner.GetNode().GetComponent<Collider>();
    spawner.currentMesh = spawner.GetNode().AddComponent<UIPointSyncWithWorldObject>();
    Touch(3);
    Touch(3);
    // The crate itself and one spawned piece make two children, so the second touch added nothing.
    ASSERT_EQ(holder->ChildCount(), 2);
    EXPECT_EQ(holder->Child(1).GetLayer(), layers::cityDrop);
    EXPECT_FALSE(spawner.currentMesh->IsEnabled());
    RunSeconds(10);
    // The clearing away takes the crate's parent too, so a spawner needs a parent that holds
    // nothing else of value.
    EXPECT_FALSE(holder);
}

TEST_F(Props, OnlyThePlayerMakesAPropBurst) {
    auto& prop = WithTrigger<ExplodeCityProp>(Node::Create("Barrel"));
    prop.disableWhenPLayerEnter = prop.GetNode().AddChild("Whole");
    prop.enableWhenPlayerEnter = prop.GetNode().AddChild("Burst");

    // Both touches have the same speed, which leaves the tag as the one difference between them.
    Touch(3);
    EXPECT_TRUE(prop.disableWhenPLayerEnter->IsActive());
    Touch(3, tags::player);
    EXPECT_FALSE(prop.disableWhenPLayerEnter->IsActive());
}

TEST_F(Props, AParkedCarIsSetDownOnItsLowestWheel) {
    Node::Create("Ground").AddComponent<MeshCollider>(FlatMesh(1, 50));
    Node& car = Node::Create("Car");
    car.SetPosition({0, 5, 0});
    car.AddComponent<Rigidbody>();
    auto& parked = car.AddComponent<StaticTraffic>();
    parked.wheelMeshes = {car.AddChild("Left", {-1, -0.2f, 0}), car.AddChild("Right", {1, -0.4f, 0})};

    parked.PlaceCarNearGround();
    // The right wheel hangs lowest, 0.4 under the car, so the car stands at 0.4 plus that wheel's
    // radius and the wheel just meets the ground at 0. Going by the left wheel would sink the
    // right one by 0.2.
    EXPECT_NEAR(car.Position().y, 0.4f + parked.wheelColliders[1]->radius, 1e-4f);
    parked.UpdateWheelPositions();
    // The wheel on the negative x side is turned about, so that its mesh faces the opposite way
    // from the right one.
    EXPECT_NEAR(parked.wheelMeshes[0]->Forward().z, -1, 1e-4f);
    EXPECT_NEAR(parked.wheelMeshes[1]->Forward().z, 1, 1e-4f);
}

TEST_F(Props, PartsAreSizedAfterTheirNamesakes) {
    Node& source = Node::Create("Source");
    // The offset shows that local positions are copied: world positions would put the door at (10,
    // 11, 12).
    source.SetPosition({9, 9, 9});
    source.AddChild("Door", {1, 2, 3}).SetLocalScale(Vec3(2));
    Node& target = Node::Create("Target");
    const Node& door = target.AddChild("Door");
    const Node& stray = target.AddChild("Stray").AddChild("Door");
    auto& tool = target.AddComponent<SizeTransforms>();
    tool.sourceModel = source;
    tool.rename = true;

    tool.DOIT();
    EXPECT_EQ(door.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(door.LocalScale(), Vec3(2));
    // A door one level further down has the same name but is not matched, so it keeps its place.
    EXPECT_EQ(stray.Position(), Vec3());
}

TEST_F(Props, DecorMovesByItself) {
    auto& lift = Node::Create("Lift").AddComponent<LerpBetweenTwoPoints>();
    lift.pingPong = true;
    auto& scroll = Node::Create("Facade").AddComponent<BuildingLightAnimation>();
    scroll.material = std::make_shared<Material>();
    scroll.easeType = Ease::Linear;
    auto& steps = Node::Create("Billboard").AddComponent<BuildingLightStepsAnimation>();
    steps.material = std::make_shared<Material>();
    steps.animationInterval = 1;
    Node::Create("Camera").AddComponent<Camera>().GetNode().SetPosition({10, 4, 0});
    const Node& sign = Node::Create("Sign").AddComponent<RotateObjectToCameraYAxis>().GetNode();

    RunSeconds(1.25);
    EXPECT_NEAR(lift.GetNode().Position().z, -12, 1.5f);
    // Linear easing moves the offset by 0.5 a second, and 1.25 seconds give 0.625.
    EXPECT_NEAR(scroll.material->offset.x, 0.625f, 0.02f);
    // The camera's height of 4 is ignored. A sign tilted up towards it would have a forward x of
    // about 0.93 instead of 1.
    EXPECT_NEAR(sign.Forward().x, 1, 1e-3f);
    steps.SetEnabled(false);
    RunSeconds(2);
    EXPECT_EQ(steps.material->offset, Vec2(2));
}

} // namespace
} // namespace game
