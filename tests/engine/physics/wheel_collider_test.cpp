/*
 * Drives a simple four-wheeled car over roads, slopes, kerbs and into walls to check the wheel's
 * suspension, grip and spin. Tests set torques, steering and spring targets on the wheels, let
 * frames run, and compare the outcome with plain mechanics. The fixture supplies the physics and a
 * flat road, and the road can be tilted. The last test stands apart from the fixture, since it
 * builds a fresh world for each frame rate and expects identical paths.
 */
#include "engine/physics/physics.h"
#include "support/matchers.h"
#include "support/plain_car.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing_support;

constexpr float g = 9.81f;

class WheelColliderTest : public SceneTest {
protected:
    // Members are initialised before this body runs, so road already refers to its node.
    WheelColliderTest() { road.AddComponent<MeshCollider>(FlatMesh(40, 20)); }

    // Gap between the first wheel's tyre and the ground; it holds for a level road at height 0.
    static float FrontClearance(const PlainCar& car) {
        return car.wheels[0]->WorldPose().position.y - car.wheels[0]->radius;
    }

    /// Hops whenever `wantsHop` says so, and gives the greatest height of the front tyres.
    float HighestHop(const PlainCar& car, const std::function<bool(int step)>& wantsHop) {
        float highest = 0;
        // A hop holds the front springs' target low for 9 steps and then puts it back. wantsHop is
        // not asked while a hop is under way, and the whole run lasts 600 steps, or 10 seconds.
        for (int step = 0, hopStepsLeft = 0; step < 600; ++step, --hopStepsLeft) {
            if (hopStepsLeft <= 0 && wantsHop(step))
                hopStepsLeft = 9;
            for (const int front : {0, 1})
                car.wheels[front]->suspensionSpring.targetPosition = hopStepsLeft > 0 ? 0.01f : PlainCar::restTarget;
            RunFrames();
            highest = std::max(highest, FrontClearance(car));
        }
        return highest;
    }

    // Declared ahead of the road, so the physics exists before the road's node is made.
    Physics physics;
    Node& road = Node::Create("Road");
};

TEST_F(WheelColliderTest, RestsStillAtItsTargetWhateverTheSpringAndMass) {
    for (const float spring : {20'000, 120'000, 200'000}) {
        for (const float mass : {1000, 1500, 3000}) {
            SCOPED_TRACE(fmt::format("{} N/m, {} kg", spring, mass));
            const PlainCar car({3, 0.1f, 7}, mass);
            for (const Ref<WheelCollider>& wheel : car.wheels)
                wheel->suspensionSpring.spring = spring;
            RunSeconds(8);

            EXPECT_LT(glm::length(car.body->Velocity()), 0.001f);
            // The car has to be held still by its springs and tyres, not by having been put to
            // sleep.
            EXPECT_FALSE(car.body->IsSleeping());
            for (const Ref<WheelCollider>& wheel : car.wheels) {
                // World and local height agree when the car's own node has settled at height 0,
                // whatever the spring and mass.
                EXPECT_NEAR(wheel->GetNode().Position().y, wheel->GetNode().LocalPosition().y, 0.005f);
                EXPECT_NEAR(wheel->WorldPose().position.y, wheel->radius, 0.001f);
                EXPECT_NEAR(wheel->Rpm(), 0, 1);
                EXPECT_NEAR(wheel->GroundHit().value().forwardSlip, 0, 0.001f);
            }
            // The next car is placed on the same spot, so this one has to be gone first.
            car.node->DestroyNow();
        }
    }
}

TEST_F(WheelColliderTest, BrakesHoldOnASlopeAndWithoutThemItRolls) {
    road.SetEulerAngles({15, 0, 0});
    for (const float heading : {0, 50, 90}) {
        const PlainCar car;
        // The heading is applied first and the road's tilt after it, so the car turns about the
        // road's normal and stands flat on the slope.
        car.node->SetRotation(road.Rotation() * FromEuler({0, heading, 0}));
        car.SetAll(&WheelSettings::brakeTorque, 2000);
        RunSeconds(3);
        // Measured after 3 seconds, so that settling on the springs does not count as creeping.
        const Vec3 start = car.body->Position();
        RunSeconds(60);
        EXPECT_THAT(car.body->Position(), IsNear(start, 0.01f)) << heading;

        car.SetAll(&WheelSettings::brakeTorque, 0);
        RunSeconds(1);
        // Just the pull along the heading sets the car rolling: after a second 9.81 * sin 15 =
        // 2.54 straight down the slope, 1.63 at 50 degrees, and 0 at 90, where the wheels stand
        // across it.
        EXPECT_NEAR(glm::length(car.body->Velocity()), g * std::sin(Radians(15)) * std::cos(Radians(heading)), 0.2f);
        car.node->DestroyNow();
    }
}

TEST_F(WheelColliderTest, HopsAndHopsHigherInRhythm) {
    const PlainCar car;
    // A single hop at step 30, once the car has had half a second to settle. The rhythm run below
    // goes on with the same car.
    const float once = HighestHop(car, [](int step) { return step == 30; });
    const float inRhythm = HighestHop(car, [&](int) {
        // The hit is empty while the wheel is in the air, so it is tested before the force and the
        // contact point are read.
        const std::optional<WheelHit>& hit = car.wheels[0]->GroundHit();
        return hit && hit->force > 0 && car.body->PointVelocity(hit->point).y > -0.5f; // the bottom of a landing
    });
    EXPECT_GT(once, 0.25f);
    EXPECT_GT(inRhythm, 0.8f);
    // Still within 60 degrees of upright, so the height did not come from tipping over.
    EXPECT_GT(car.node->Up().y, 0.5f);
}

TEST_F(WheelColliderTest, ADropNeitherSinksThroughNorGainsEnergy) {
    const PlainCar car({0, 2, 0});
    for (int step = 0; step < 400; ++step) {
        RunFrames();
        const float height = car.body->Position().y;
        ASSERT_GT(height, -0.18f);
        // Height plus v² / 2g is the energy as a height. The car starts at rest at 2, so a higher
        // sum would mean that the suspension had added energy.
        ASSERT_LT(height + LengthSquared(car.body->Velocity()) / (2 * g), 2.001f);
    }
    EXPECT_NEAR(car.body->Position().y, 0, 0.005f);
}

TEST_F(WheelColliderTest, ClimbsAKerbWithoutBeingLaunched) {
    // The box is 0.3 high around height 0 and 100 long around z = 60, so its top is at 0.15 and
    // its kerb at z = 10.
    Node::Create("Pavement").AddComponent<BoxCollider>(Vec3(20, 0.3f, 100), Vec3(0, 0, 60));
    const PlainCar car;
    car.body->SetVelocity({0, 0, 40 / 3.6f});
    for (int step = 0; step < 180; ++step) {
        RunFrames();
        // The body may rise no more than 5 cm above the height at which it ends up on the
        // pavement.
        ASSERT_LT(car.body->Position().y, 0.15f + 0.05f);
        ASSERT_TRUE(std::ranges::all_of(car.wheels, [](const auto& wheel) { return wheel->IsGrounded(); }));
    }
    EXPECT_NEAR(car.body->Position().y, 0.15f, 0.01f);
    EXPECT_GT(car.body->Velocity().z, 10);
}

TEST_F(WheelColliderTest, DoesNotPassAThinWallAtTopSpeed) {
    Node& wall = Node::Create("Wall");
    wall.AddComponent<MeshCollider>(FlatMesh(4, 50));
    for (int attempt = 0; attempt < 8; ++attempt) {
        // 250 km/h is about 1.16 a step. Eight walls, each 0.15 further on, spread over 1.05, so
        // the car meets them at different points within a step; the growing yaw varies the angle
        // too.
        wall.SetPose({0, 0, 20 + attempt * 0.15f}, FromEuler({90, attempt * 5, 0}));
        const PlainCar car;
        car.body->SetVelocity({0, 0, 250 / 3.6f});
        for (int step = 0; step < 60; ++step) {
            RunFrames();
            // Pitched by 90 degrees, the wall's up axis points the way the car is going, so a
            // negative local y is the near side.
            ASSERT_LT(wall.InverseTransformPoint(car.body->WorldCenterOfMass()).y, 0) << attempt;
        }
        EXPECT_LT(glm::dot(car.body->Velocity(), wall.Up()), 1) << attempt;
        car.node->DestroyNow();
    }
}

TEST_F(WheelColliderTest, DrivesSpinsSteersLocksAndReversesWithinItsGrip) {
    const PlainCar car;
    const WheelCollider& wheel = *car.wheels[2];
    // Runs steps and checks after each that the change in horizontal velocity needs no more grip
    // than the load on the tyres allows, with 1500 as the car's mass. A wheel off the ground fails
    // here, because its missing hit has no value.
    const auto drive = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            const Vec3 before = car.body->Velocity();
            RunFrames();
            float load = 0;
            for (const Ref<WheelCollider>& each : car.wheels)
                load += each->GroundHit().value().force;
            const Vec3 change = ProjectOnPlane(car.body->Velocity() - before, axis::up);
            ASSERT_LE(glm::length(change) / Time::FixedDelta(), load / 1500 + 0.01f);
        }
    };

    car.SetAll(&WheelSettings::motorTorque, 400);
    for (int step = 0; step < 240; ++step) {
        const float before = wheel.Rpm();
        drive(1);
        // Under steady torque the wheel has to speed up in each single step; a dip would show the
        // grip flickering.
        ASSERT_GT(wheel.Rpm(), before) << "jitter at step " << step;
    }
    // Time * wheels * torque / radius / mass: 4 * 4 * 400 / 0.35 / 1500 is about 12.2.
    EXPECT_NEAR(car.body->Velocity().z, 4 * 4 * 400 / 0.35f / 1500, 0.6f);
    EXPECT_NEAR(car.body->Position().x, 0, 0.01f);

    car.SetAll(&WheelSettings::motorTorque, 0);
    car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 15;
    drive(60);
    EXPECT_GT(car.node->Forward().x, 0.5f);

    car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 0;
    car.SetAll(&WheelSettings::brakeTorque, 5000);
    drive(15);
    EXPECT_EQ(wheel.Rpm(), 0);
    // A locked wheel on a moving car slips by -1, so this is read after 15 steps, before the car
    // has come to rest.
    EXPECT_NEAR(wheel.GroundHit()->forwardSlip, -1, 0.01f);
    drive(240);
    EXPECT_LT(glm::length(car.body->Velocity()), 0.01f);

    car.SetAll(&WheelSettings::brakeTorque, 0);
    car.SetAll(&WheelSettings::motorTorque, -300);
    drive(30);
    EXPECT_LT(wheel.Rpm(), -20);
    car.SetAll(&WheelSettings::motorTorque, 4000);
    drive(60);
    // This torque is more than the tyres can pass on, so the wheel spins faster than the car
    // moves.
    EXPECT_GT(wheel.GroundHit()->forwardSlip, 1.2f);
}

TEST_F(WheelColliderTest, RolledWithAVelocitySetFromOutsideNeitherPushesNorBrakesTheCar) {
    const PlainCar car;
    const WheelCollider& wheel = *car.wheels[2];
    car.SetAll(&WheelSettings::motorTorque, 400);
    RunFrames(120);
    car.SetAll(&WheelSettings::motorTorque, 0);
    ASSERT_GT(wheel.Rpm(), 50);

    car.body->SetVelocity({});
    // Setting the body's velocity leaves the wheels at their old spin, and their grip would then
    // drive the car on. This matches them to the body.
    for (const Ref<WheelCollider>& each : car.wheels)
        each->RollWithBody();
    EXPECT_NEAR(wheel.Rpm(), 0, 0.01f);
    const Vec3 stopped = car.body->Position();
    RunFrames(60);
    EXPECT_LT(glm::distance(car.body->Position(), stopped), 0.01f) << "the wheels drove it on";

    car.body->SetVelocity(car.node->Forward() * 10.0f);
    for (const Ref<WheelCollider>& each : car.wheels)
        each->RollWithBody();
    // One turn covers 2 * pi * radius, so with a radius of 0.35 a speed of 10 is about 273 turns a
    // minute.
    const float rolling = 10 / (2 * pi * wheel.radius) * 60;
    EXPECT_NEAR(wheel.Rpm(), rolling, 0.5f);
    RunFrames();
    EXPECT_NEAR(glm::length(car.body->Velocity()), 10, 0.05f) << "the wheels held it back";
}

TEST_F(WheelColliderTest, SpinsFreelyInTheAirAndIgnoresWhatIsNotFinite) {
    const PlainCar car({0, 3, 0});
    // Keeps the car up in the air while its wheels go on turning.
    car.body->SetKinematic(true);
    WheelCollider& wheel = *car.wheels[0];
    wheel.motorTorque = 100;
    RunFrames();
    // A plain assignment, so the bad value is noticed during the frames that follow: it is logged,
    // the last good torque returns, and the wheel goes on gaining speed.
    wheel.motorTorque = NAN;
    RunFrames(30);

    EXPECT_LOGGED_ERROR("not finite");
    EXPECT_EQ(wheel.motorTorque, 100);
    EXPECT_FALSE(wheel.IsGrounded());
    EXPECT_GT(wheel.Rpm(), 300);
    EXPECT_THAT(wheel.WorldPose().position, IsNear(wheel.GetNode().Position() - Vec3(0, 0.35f, 0)));
}

// Drives the car from inside the fixed step and records where one point of it goes. Steering
// depends on the car's position, so a small difference between two runs would feed back and grow.
class Driver : public Component {
public:
    explicit Driver(PlainCar car) : car(std::move(car)) {}

    std::vector<Vec3> path;

private:
    void FixedUpdate() override {
        path.push_back(car.node->TransformPoint({1, 1, 1}));
        car.SetAll(&WheelSettings::motorTorque, 600);
        // Steers towards x = 5: 5 degrees at x = 0, 3 at x = 2, and none once it is there.
        car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 5 - car.node->Position().x;
        // Lowers one front spring's target for 9 steps in every 50, counted in recorded steps and
        // not in time, so that the car is also shaken unevenly.
        car.wheels[0]->suspensionSpring.targetPosition = path.size() % 50 < 9 ? 0.01f : 0.55f;
    }

    PlainCar car;
};

TEST(WheelColliderRunTest, TakesTheSamePathAtEveryFrameRate) {
    // The loop, physics and scenes are locals, so each run starts from nothing. The path is copied
    // out before they are destroyed.
    const auto pathAt = [](int frameRate) {
        MainLoop loop;
        Physics physics;
        SceneTree scenes;
        Node::Create("Road").AddComponent<MeshCollider>(FlatMesh(20, 10));
        Node::Create("Wall").AddComponent<BoxCollider>(Vec3(100, 10, 1), Vec3(0, 0, 25));
        const PlainCar car;
        const Driver& driver = car.node->AddComponent<Driver>(car);
        // Counts fixed steps, not frames: at 30 frames a second a frame makes two steps, at 144
        // many make none. Each run ends at 360 steps, which lets the paths be compared whole.
        while (driver.path.size() < 360)
            loop.RunFrame(1.0 / frameRate);
        return driver.path;
    };
    const std::vector<Vec3> expected = pathAt(60);
    // Makes sure that the car really got going towards the wall, whose face is at z = 24.5; the
    // comparisons below are exact, with no tolerance.
    EXPECT_GT(expected.back().z, 15);
    EXPECT_EQ(pathAt(30), expected);
    EXPECT_EQ(pathAt(144), expected);
}

} // namespace
} // namespace engine
