/*
 * Exercises rigid bodies, colliders, contact events and scene queries through whole frames of the
 * main loop. The fixture builds crates and floors; a test then pushes or moves them, runs frames
 * or seconds, and compares positions, velocities and the events that witnesses wrote down. Much of
 * it turns on bodies moving in fixed steps while nodes show a blend between steps. The expected
 * numbers follow from a step of 1/60 s and crates of mass 10.
 */
#include "engine/physics/contact_listeners.h"
#include "engine/physics/physics.h"
#include "support/matchers.h"
#include "support/plain_car.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;

// Records the events that reach its node. The overrides are private because the engine calls them
// through the listener interfaces, not through this class.
class Witness : public Component, public CollisionListener, public TriggerListener {
public:
    std::vector<std::string> heard; ///< without repeats
    std::vector<Collision> impacts;
    // Runs inside the enter event, so a test can change the scene in the middle of event delivery.
    // The empty default keeps the call valid.
    std::function<void()> onEnter = [] {};

private:
    // Drops a repeat of the last entry only, so enter, stay, stay, exit is kept as enter, stay,
    // exit however many steps the contact lasts.
    void Note(const std::string& what) {
        if (heard.empty() || heard.back() != what)
            heard.push_back(what);
    }
    void OnCollisionEnter(const Collision& collision) override { impacts.push_back(collision); }
    void OnCollisionStay(const Collision&) override { Note("touch"); }
    void OnTriggerEnter(Collider& other) override {
        Note("enter " + other.GetNode().name);
        onEnter();
    }
    void OnTriggerStay(Collider&) override { Note("stay"); }
    void OnTriggerExit(Collider&) override { Note("exit"); }
};

class PhysicsTest : public SceneTest {
protected:
    // The collider sits on a child called "Shape", apart from the body. Trigger events therefore
    // name "Shape", and code that needs the collider or its layer has to reach into the children.
    static Rigidbody& Crate(Vec3 position, bool falls = false) {
        Node& node = Node::Create("Crate");
        node.SetPosition(position);
        node.AddChild("Shape").AddComponent<BoxCollider>();
        Rigidbody& body = node.AddComponent<Rigidbody>(10);
        body.SetUseGravity(falls);
        return body;
    }

    static Collider& Floor() { return Node::Create("Floor").AddComponent<MeshCollider>(FlatMesh(40, 1)); }

    Physics physics;
};

TEST_F(PhysicsTest, ForcesWaitForTheNextStepAndActOnce) {
    // With a push of 60, mass 10 and a step of 1/60 s: Force gives 60 / 10 / 60 = 0.1,
    // Acceleration 60 / 60 = 1, Impulse 60 / 10 = 6, and VelocityChange 60.
    for (const auto [mode, speed] : {std::pair(ForceMode::Force, 0.1f),
                                     {ForceMode::Acceleration, 1},
                                     {ForceMode::Impulse, 6},
                                     {ForceMode::VelocityChange, 60}}) {
        // The crates of earlier rounds stay in the scene, so each gets a height of its own: 2, 20,
        // 120 and 1200.
        Rigidbody& body = Crate({0, speed * 20, 0});
        body.AddForce({60, 0, 0}, mode);
        // A frame of no length makes no step, and the force has to survive it. The three steps
        // after it must apply the force once, not three times.
        loop.RunFrame(0);
        RunFrames(3);
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(speed, 0, 0)));
    }
}

TEST_F(PhysicsTest, FramesAreInterpolatedAndATeleportShowsAtOnce) {
    Rigidbody& body = Crate({});
    Node& node = body.GetNode();
    body.SetVelocity({60, 0, 0});
    // Two steps bring the body to x = 2, and the quarter left over shows the node a quarter of the
    // way from 1 to 2, at 1.25.
    loop.RunFrame(Time::step * 2.25);
    EXPECT_NEAR(node.Position().x, 1.25f, 1e-3f);

    // These changes come while the node shows 1.25. They must not write that blended place back
    // into the body, which is at 2.
    node.SetLayer(Layer::FirstFree);
    body.SetCenterOfMass({0, -0.3f, 0});
    EXPECT_THAT(body.Position(), IsNear(Vec3(2, 0, 0)));

    node.SetPosition({0, 50, 0});
    // A query sees the moved body before the next step has run.
    EXPECT_TRUE(physics.Raycast({{0, 50, -5}, axis::forward}));
    // The leftover time is now half a step, so no step runs, and the node must not be blended
    // between the old place and the new one.
    loop.RunFrame(Time::step * 0.25);
    EXPECT_THAT(node.Position(), IsNear(Vec3(0, 50, 0)));
    // One step takes the body to x = 1, since it kept its velocity; with half a step left over the
    // node shows 0.5.
    RunFrames();
    EXPECT_THAT(node.Position(), IsNear(Vec3(0.5f, 50, 0)));
}

TEST_F(PhysicsTest, BodiesWithinABodyRideAlongOnlyWhenKinematic) {
    Rigidbody& carrier = Crate({});
    Rigidbody& fixed = Crate({0, 3, 0});
    Rigidbody& loose = Crate({0, 6, 0});
    fixed.SetKinematic(true);
    fixed.GetNode().SetParent(carrier.GetNode());
    loose.GetNode().SetParent(carrier.GetNode());
    carrier.SetVelocity({3, 0, 0});
    RunSeconds(1);
    // The carrier has moved 3 by now. The kinematic child kept its local place, while the other
    // body kept its place in the world although its parent moved.
    EXPECT_THAT(fixed.GetNode().LocalPosition(), IsNear(Vec3(0, 3, 0), 0.001f));
    EXPECT_THAT(loose.GetNode().Position(), IsNear(Vec3(0, 6, 0), 0.001f));
}

TEST_F(PhysicsTest, EveryShapeAndItsCloneComesToRestAndFallsWhenTheFloorGoes) {
    Collider& floor = Floor();
    const Node::Builder shapes[] = {
        [](Node& node) { node.AddComponent<BoxCollider>(); },
        [](Node& node) { node.AddComponent<SphereCollider>(); },
        [](Node& node) { node.AddComponent<CapsuleCollider>(0.5f, 1); },
        [](Node& node) {
            // Three points at -0.5 and one at the origin make a pyramid that rests with its node
            // at 0.5, the height expected of the other shapes.
            node.AddComponent<ConvexCollider>(std::vector<Vec3>{{-1, -0.5f, -1}, {1, -0.5f, -1}, {0, -0.5f, 1}, {}});
        },
    };
    std::vector<Ref<Rigidbody>> bodies;
    for (const Node::Builder& shape : shapes) {
        Node& original = Node::Create("Prop", {}, shape);
        original.AddComponent<Rigidbody>(5);
        Node& clone = original.Clone();
        // The original goes before the first step, so the clone has to work without it.
        original.DestroyNow();
        clone.SetPosition({bodies.size() * 4 + 0.3f, 1, 0.4f});
        bodies.push_back(clone.GetComponent<Rigidbody>());
    }
    RunSeconds(4);
    for (const Ref<Rigidbody>& body : bodies) {
        EXPECT_NEAR(body->Position().y, 0.5f, 0.02f);
        EXPECT_TRUE(body->IsSleeping()) << body->Position().x;
    }
    // The bodies are asleep, so losing the floor has to wake them. A second of free fall covers
    // about 4.9, well past -3.
    floor.SetEnabled(false);
    RunSeconds(1);
    for (const Ref<Rigidbody>& body : bodies)
        EXPECT_LT(body->Position().y, -3);
}

TEST_F(PhysicsTest, ASlipperyCrateSlidesOverSeamsAndWakesWhatItHits) {
    const auto ice = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0});
    Floor().material = ice;
    Rigidbody& sleeper = Crate({15, 0.5f, 0.3f}, true);
    sleeper.Sleep();
    const Witness& witness = sleeper.GetNode().AddComponent<Witness>();
    Rigidbody& slider = Crate({-15, 0.5f, 0.3f}, true);
    slider.GetNode().GetComponentInChildren<Collider>()->material = ice;
    RunSeconds(0.3);
    // From -15 at speed 10 the slider is near x = 10 after 2.5 s, still short of the sleeper. The
    // crates touch when it reaches about 14, some 0.4 s later, which falls within the last 0.6 s.
    slider.SetVelocity({10, 0, 0});
    RunSeconds(2.5);
    EXPECT_THAT(slider.Velocity(), IsNear(Vec3(10, 0, 0), 0.3f));
    EXPECT_TRUE(sleeper.IsSleeping());

    RunSeconds(0.6);
    EXPECT_GT(sleeper.Position().x, 15.2f);
    ASSERT_FALSE(witness.impacts.empty());
    EXPECT_EQ(witness.impacts[0].otherBody, Ref(slider));
}

TEST_F(PhysicsTest, BothSidesHearOfAnImpactWithAKinematicBodyAtTheSpeedBeforeIt) {
    Rigidbody& post = Crate({5, 0, 0});
    post.SetKinematic(true);
    Rigidbody& crate = Crate({});
    const Witness& atPost = post.GetNode().AddComponent<Witness>();
    const Witness& atCrate = crate.GetNode().AddComponent<Witness>();
    crate.SetVelocity({20, 0, 0});
    RunSeconds(0.5);

    // Relative velocity is the other body's less the witness's own, and the normal points from the
    // other body towards the witness, so both change sign between the two sides.
    for (const auto [witness, side] : {std::pair(&atPost, 1.0f), {&atCrate, -1.0f}}) {
        ASSERT_EQ(witness->impacts.size(), 1u);
        const Collision& impact = witness->impacts[0];
        EXPECT_THAT(impact.relativeVelocity, IsNear(Vec3(20 * side, 0, 0)));
        EXPECT_THAT(impact.contacts[0].normal, IsNear(Vec3(side, 0, 0), 0.01f));
        // The post's centre is at 5 and its half width is 0.5, which puts the struck face at 4.5.
        EXPECT_NEAR(impact.contacts[0].point.x, 4.5f, 0.1f);
        EXPECT_THAT(witness->heard, ElementsAre("touch"));
    }
    EXPECT_EQ(post.Position(), Vec3(5, 0, 0));

    for (int step = 0; step < 30; ++step) {
        // Moving 0.05 a step at 60 steps a second is a speed of 3, which the pushed crate has to
        // take on.
        post.MoveTo(post.Position() - Vec3(0.05f, 0, 0), {});
        RunFrames();
    }
    EXPECT_NEAR(crate.Velocity().x, -3, 0.1f);
}

TEST_F(PhysicsTest, TriggersTellBothSidesButNotOfWhatWasSwitchedOff) {
    Node& gate = Node::Create("Gate");
    gate.AddComponent<BoxCollider>(Vec3(3)).SetTrigger(true);
    Witness& atGate = gate.AddComponent<Witness>();
    Rigidbody& crate = Crate({-4, 0, 0});
    Witness& atCrate = crate.GetNode().AddComponent<Witness>();
    crate.SetVelocity({8, 0, 0});
    RunSeconds(1);
    // The crate runs from -4 to 4 in this second and so passes right through the gate, whose sides
    // are at -1.5 and 1.5.
    EXPECT_THAT(atGate.heard, ElementsAre("enter Shape", "stay", "exit"));
    EXPECT_THAT(atCrate.heard, ElementsAre("enter Gate", "stay", "exit"));

    crate.SetKinematic(true);
    // A kinematic body placed inside a trigger counts as well, and so does the trigger being moved
    // away from it below.
    crate.GetNode().SetPosition({});
    RunSeconds(1);
    EXPECT_EQ(atGate.heard.back(), "stay");
    gate.SetPosition({0, 9, 0});
    RunFrames();
    EXPECT_EQ(atGate.heard.back(), "exit");

    atGate.heard.clear();
    atCrate.heard.clear();
    // Whichever side hears first switches the crate off. The other side must then hear nothing,
    // and no stay or exit may follow, which leaves one entry between the two.
    atGate.onEnter = atCrate.onEnter = [&] { crate.GetNode().SetActive(false); };
    gate.SetPosition({});
    RunSeconds(1);
    EXPECT_EQ(atGate.heard.size() + atCrate.heard.size(), 1u);
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThroughEachOther) {
    Floor();
    physics.SetLayersCollide(Layer::FirstFree, Layer::Default, false);
    Rigidbody& crate = Crate({0, 0.5f, 0}, true);
    RunSeconds(2);
    // The crate already rests on the floor, so the change has to end a standing contact. The whole
    // subtree is set because the collider is on the child.
    crate.GetNode().SetLayerOfSubtree(Layer::FirstFree);
    RunSeconds(1);
    EXPECT_LT(crate.Position().y, -3);
}

TEST_F(PhysicsTest, QueriesFindTheNearestColliderThatPassesTheFilter) {
    // The negative scale mirrors the mesh and reverses the winding of its triangles, yet the
    // normal must still point up.
    Floor().GetNode().SetLocalScale({2, 1, -2});
    Node::Create("Ball").AddComponent<SphereCollider>(1, Vec3(0, 10, 0));
    Node::Create("Zone").AddComponent<BoxCollider>(Vec3(2), Vec3(0, 6, 0)).SetTrigger(true);
    Node& hidden = Node::Create("Hidden");
    hidden.AddComponent<BoxCollider>(Vec3(2), Vec3(0, 3, 0));
    hidden.SetLayer(Layer::IgnoreRaycast);

    struct Case {
        float from;
        QueryFilter filter;
        float hitHeight;
    };
    // The tops are at 11 (ball), 7 (zone), 4 (hidden) and 0 (floor). A ray from 10 starts inside
    // the ball and one from 6 inside the zone, and neither hits what it starts in. The hidden box
    // is found just when its layer is asked for.
    for (const Case& each : {Case{20, {}, 11},
                             {10, {}, 7},
                             {6, {}, 0},
                             {10, {.triggers = false}, 0},
                             {20, {.layers = {Layer::IgnoreRaycast}}, 4}}) {
        SCOPED_TRACE(fmt::format("from {} to {}", each.from, each.hitHeight));
        const Ray down{{0, each.from, 0}, axis::down};
        const RaycastHit hit = physics.Raycast(down, infinity, each.filter).value();
        EXPECT_NEAR(hit.point.y, each.hitHeight, 0.01f);
        EXPECT_THAT(hit.normal, IsNear(axis::up, 0.02f));
        EXPECT_FALSE(physics.Raycast(down, hit.distance - 0.1f, each.filter));
        // The box reaches 0.25 below its centre, so it stops that much sooner than the ray.
        EXPECT_NEAR(physics.BoxCast(down, Vec3(0.25f), {}, infinity, each.filter).value().distance,
                    hit.distance - 0.25f, 0.02f);
    }
    EXPECT_TRUE(physics.Raycast({{35, 1, 35}, axis::down}));
}

TEST_F(PhysicsTest, WhatIsNotFiniteIsLoggedAndIgnored) {
    Floor();
    Rigidbody& body = Crate({0, 0.5f, 0}, true);
    RunFrames();
    const Vec3 bad(NAN, 0, infinity);
    const std::function<void()> mistakes[] = {
        [&] { body.SetVelocity(bad); },     [&] { body.AddTorque(bad); },
        [&] { body.SetMass(NAN); },         [&] { body.AddForceAtPosition(axis::up, bad); },
        [&] { body.SetCenterOfMass(bad); }, [&] { body.GetNode().SetPosition(bad); },
        [&] { body.MoveTo(bad, {}); },      [&] { physics.Raycast({bad, axis::up}); },
    };
    for (const auto& mistake : mistakes) {
        mistake();
        // Frames run before the check so that a bad value kept anywhere would show up in the
        // position.
        RunFrames(2);
        EXPECT_LOGGED_ERROR("not finite");
        EXPECT_THAT(body.GetNode().Position(), IsNear(Vec3(0, 0.5f, 0), 0.05f));
    }
    // Index 2 points past the two vertices given.
    EXPECT_THAT([] { CollisionMesh({{}, {}}, {0, 1, 2}); }, FailsWith("indices"));
}

} // namespace
} // namespace engine
