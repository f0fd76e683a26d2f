#include "engine/async/main_loop.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/vehicle/rig/wheel_collider_aids.h"
#include "support/plain_car.h"
#include "support/scene_test.h"

namespace game {
namespace {

class Rig : public testing_support::SceneTest {
protected:
    Rig() { Node::Create("Ground").AddComponent<MeshCollider>(testing_support::FlatMesh(4, 50)); }

    TestAxis& ModelOf(int wheel, bool isLeftWheel) {
        auto& model = car.node->AddComponent<TestAxis>();
        model.wc = car.wheels[wheel];
        model.wheelModel = car.node->AddChild("Model");
        model.parrentView = car.node;
        model.isLeftWheel = isLeftWheel;
        return model;
    }

    Input input;
    Physics physics;
    testing_support::PlainCar car{{0, 0.1f, 0}};
};

TEST_F(Rig, ARearAxleBenchLiftsEachWheelByItsKeysAndTwistsTheModelsWithTheirTravel) {
    auto& bench = car.node->AddComponent<LiftSuspension>();
    bench.wrl = car.wheels[2];
    bench.wrr = car.wheels[3];
    bench.twaR = ModelOf(3, false);
    bench.twaL = ModelOf(2, true);
    const float spring = car.wheels[2]->suspensionSpring.spring;

    const auto hold = [&](const char* key, float left, float right) {
        {
            const PhaseHook down(Phase::Input, [&] { input.ReportKey(key, true); });
            RunFrames();
        }
        RunSeconds(2);
        input.ReportKey(key, false);
        EXPECT_FLOAT_EQ(car.wheels[2]->suspensionSpring.targetPosition, left) << key;
        EXPECT_FLOAT_EQ(car.wheels[3]->suspensionSpring.targetPosition, right) << key;
    };
    hold("q", 0.8f, testing_support::PlainCar::restTarget);
    hold("s", 0.8f, 0.02f);
    EXPECT_EQ(car.wheels[2]->suspensionSpring.spring, spring);

    // One wheel is near the top of its travel and the other near the bottom, so their models lean opposite ways.
    const float twistR = DeltaAngle(0, bench.twaR->wheelModel->LocalEulerAngles().y);
    const float twistL = DeltaAngle(0, bench.twaL->wheelModel->LocalEulerAngles().y);
    EXPECT_LT(twistR * twistL, 0);
    EXPECT_LE(std::max(std::abs(twistR), std::abs(twistL)), bench.twistLimit);

    hold("e", 0.02f, 0.02f);
    hold("w", 0.02f, 0.8f);
}

} // namespace
} // namespace game
