/*
 * Drives every shipped car over the test ground through the same inputs a player has, and holds
 * its behaviour within broad limits. The fixture spawns the car named by the test parameter and
 * lets it settle before a test begins. Tests then set the input hub, step the simulation for a
 * time or until a condition holds, and read the controller and the body. Inputs stay as they were
 * last set, so later steps in a test build on earlier ones. Measured figures are also recorded as
 * test properties.
 */
#include "game/vehicle/reset/vehicle_teleport_strategy.h"
#include "support/content.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

class StockCar : public testing_support::SceneTest, public testing::WithParamInterface<std::string> {
protected:
    // The members below are built before this body runs, so the car is already on the ground and
    // has three seconds to come to rest.
    StockCar() { RunSeconds(3); }

    /// The seconds until `done`, or infinity if that takes longer than `patience`.
    float RunUntil(float patience, const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds gives 0. Time is
        // counted as one fixed step per frame.
        for (float seconds = 0; seconds < patience; seconds += Time::FixedDelta()) {
            if (done())
                return seconds;
            RunFrames();
        }
        return infinity;
    }

    // Releases the throttle whether or not the speed was reached. A car that is too slow gives
    // infinity, which fails any upper bound on the time.
    float Accelerate(float speed) {
        hub.SetThrottleInput(1);
        const float seconds = RunUntil(30, [&] { return controller.SpeedInHour() >= speed; });
        hub.SetThrottleInput(0);
        return seconds;
    }

    const Wheel& WheelAt(int index) const { return *car.suspension->wheels[index]; }
    float Clearance(int wheel) const {
        // Zero for a wheel standing on ground at height 0; a centre at 0.65 with a radius of 0.4
        // gives 0.25.
        return WheelAt(wheel).GetWheelColliderWorldPostion().y - WheelAt(wheel).Radius();
    }

    void HopFront() const {
        hub.OnFrontLeftHop.Raise();
        hub.OnFrontRightHop.Raise();
    }

    // The references below are initialised from this ground and from each other, so their order
    // matters.
    testing_support::TestGround ground;
    MainInputManager& hub = *ground.controls.hub;
    CarSettings& car = ground.SpawnStock(GetParam());
    MyVehicleController& controller = *car.myVehicleController;
    Node& body = car.GetNode();
};

TEST_P(StockCar, StandsLevelAndStillOnItsTyresUntilItsEngineGivesUp) {
    EXPECT_LT(Angle(body.Up(), axis::up), 0.3f);
    EXPECT_LT(glm::length(car.carRigidbody->Velocity()), 0.005f);
    for (const Ref<Wheel>& wheel : car.suspension->wheels) {
        EXPECT_NEAR(wheel->WheelView()->Position().y, wheel->Radius(), 0.01f);
        EXPECT_LT(glm::distance(wheel->WheelView()->Position(), wheel->GetWheelColliderWorldPostion()), 0.03f);
    }

    hub.SetHandbrakeValue(true);
    hub.SetThrottleInput(1);
    RunSeconds(0.2);
    hub.SetThrottleInput(0);
    // The short burst of throttle ends here, and the handbrake is still on. The engine must
    // survive 8 s of idling but be off after 11 s.
    RunSeconds(8);
    EXPECT_TRUE(controller.EngineIsOn());
    RunSeconds(3);
    EXPECT_FALSE(controller.EngineIsOn());
}

TEST_P(StockCar, AcceleratesInAStraightLineBrakesAndReverses) {
    const float sprint = Accelerate(100);
    RecordProperty("sprint", fmt::format("{:.1f} s", sprint));
    EXPECT_THAT(sprint, testing::AllOf(testing::Gt(7), testing::Lt(14)));
    EXPECT_GE(controller.CurrentGear(), 2);
    EXPECT_LT(std::abs(body.Position().x), 0.5f);

    const Vec3 brakingPoint = body.Position();
    hub.SetBrakeReverseInput(1);
    RunUntil(10, [&] { return controller.CurrentSpeed() < 0.1f; });
    const float distance = glm::distance(body.Position(), brakingPoint);
    RecordProperty("braking", fmt::format("{:.0f} m", distance));
    EXPECT_LT(distance, 60);

    // For longer than the engine would idle
    EXPECT_EQ(RunUntil(13, [&] { return !controller.EngineIsOn(); }), infinity);
    // The brake input is still held, so after stopping the car has gone on into reverse, where the
    // speed is negative.
    EXPECT_LT(controller.SpeedInHour(), -20);
}

TEST_P(StockCar, TakesFullLockWithoutRollingOverAndSlidesOnTheHandbrake) {
    const auto corner = [&](bool handbrake) {
        car.TeleportAt({0, 0.2f, 0});
        hub.UpdateSteerInput(0);
        Accelerate(60);
        hub.UpdateSteerInput(1);
        hub.SetHandbrakeValue(handbrake);
        float slide = 0;
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            // Near standstill the direction of travel says little, so the slide angle counts only
            // above a speed of 4.
            if (controller.CurrentSpeed() > 4)
                slide = std::max(slide, std::abs(controller.VelocityAngle()));
            // An upward part of 0.95 allows a lean of about 18 degrees.
            EXPECT_GT(body.Up().y, 0.95f);
        }
        EXPECT_GT(DeltaAngle(0, body.EulerAngles().y), 45);
        RecordProperty(handbrake ? "slide" : "grip", fmt::format("{:.0f} deg", slide));
        return slide;
    };
    // The run without the handbrake has to come first: the handbrake is set only after the sprint,
    // so a run following the handbrake one would accelerate with it still on.
    EXPECT_LT(corner(false), 12);
    EXPECT_GT(corner(true), 25);
}

TEST_P(StockCar, LiftsItsFrontItsRearAndOneSide) {
    const auto rise = [&](int corner, const std::function<void(float)>& work) {
        // The car is first brought to its lowest, so the result is the whole travel. The last call
        // starts lowering it again for the next measurement.
        work(-1);
        RunSeconds(3);
        const float low = WheelAt(corner).GetNode().Position().y;
        work(1);
        RunSeconds(4);
        const float high = WheelAt(corner).GetNode().Position().y;
        work(-1);
        return high - low;
    };
    EXPECT_GT(rise(0, [&](float stick) { hub.InputFrontLift(stick); }), 0.2f);
    EXPECT_GT(rise(3, [&](float stick) { hub.InputBackLift(stick); }), 0.2f);
    // A whole side takes two inputs, one for the front left and one for the rear left.
    EXPECT_GT(rise(2,
                   [&](float stick) {
                       hub.OnFrontLift.Raise(WheelSide::LEFT, stick);
                       hub.InputBackLeftLift(stick);
                   }),
              0.2f);
}

TEST_P(StockCar, HopsAndHopsHigherInRhythm) {
    float highest = 0;
    const auto watch = [&] {
        highest = std::max(highest, Clearance(0));
        // Never ends the wait, so RunUntil goes on for its full time and only samples the height.
        return false;
    };
    HopFront();
    RunUntil(4, watch);
    RecordProperty("hop", fmt::format("{:.2f} m", highest));
    EXPECT_GT(highest, 0.25f);

    // At the bottom of each landing
    const auto sinks = [&] { return car.carRigidbody->PointVelocity(WheelAt(0).GetNode().Position()).y < -0.5f; };
    for (int hop = 0; hop < 8; ++hop) {
        HopFront();
        // Waits for the fall while still noting the peak; the next line waits until the fall is
        // over, and then the next hop is given. Each wait ends after 2 s, so a missed landing
        // cannot hang the test.
        RunUntil(2, [&] { return watch() || sinks(); });
        RunUntil(2, [&] { return !sinks(); });
    }
    RecordProperty("rhythm", fmt::format("{:.2f} m", highest));
    EXPECT_GT(highest, 0.8f);
    RunSeconds(5);
    EXPECT_GT(body.Up().y, 0.99f);
}

TEST_P(StockCar, IsPutBackOnItsWheelsByAReset) {
    car.SetTeleportStrategy(std::make_shared<DefaultVehicleTeleport>());
    car.TeleportAt({0, 2, 0}, FromEuler({0, 70, 180}));
    RunSeconds(3);
    // The car must really be lying on its roof, or the reset would prove nothing.
    ASSERT_LT(body.Up().y, 0);

    hub.ResetCar();
    RunSeconds(6);
    EXPECT_GT(body.Up().y, 0.99f);
    EXPECT_NEAR(body.EulerAngles().y, 70, 10);
}

// The car's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, StockCar, testing::ValuesIn(testing_support::ShippedCars()),
                         [](const auto& car) { return car.param; });

} // namespace
} // namespace game
