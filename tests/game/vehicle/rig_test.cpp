/*
 * Drives the suspension helpers one at a time on a plain four-wheeled car or on bare node trees,
 * and compares where wheels, models and bodies end up. The fixture supplies input, physics, a car
 * and flat ground. A test adds the component under test, fills its public fields, lets frames run
 * so that the component can act, and then reads spring targets or node positions. The tests of
 * saved positions and mirrored joints call their component directly and need no frames.
 */
#include "engine/async/main_loop.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/vehicle/rig/axis/axle.h"
#include "game/vehicle/rig/posed_suspension.h"
#include "game/vehicle/rig/rig_tools.h"
#include "game/vehicle/rig/wheel_collider_aids.h"
#include "support/plain_car.h"
#include "support/scene_test.h"

namespace game {
namespace {

class Rig : public testing_support::SceneTest {
protected:
    Rig() { Node::Create("Ground").AddComponent<MeshCollider>(testing_support::FlatMesh(4, 50)); }

    // Hangs a fresh model node on the car and ties it to one wheel through a TestAxis. Each call
    // adds another TestAxis to the same car node, so callers must keep the returned reference
    // instead of looking the component up by type.
    TestAxis& ModelOf(int wheel, bool isLeftWheel) {
        auto& model = car.node->AddComponent<TestAxis>();
        model.wc = car.wheels[wheel];
        model.wheelModel = car.node->AddChild("Model");
        model.parrentView = car.node;
        model.isLeftWheel = isLeftWheel;
        return model;
    }

    // Members are built from the top down and destroyed from the bottom up, so input and physics
    // are there before the car and outlive it.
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
            // The press is reported from within the input phase. The hook ends with this block, so
            // the press is not reported again, and the key counts as held until the release after
            // two seconds.
            const PhaseHook down(Phase::Input, [&] { input.ReportKey(key, true); });
            RunFrames();
        }
        RunSeconds(2);
        input.ReportKey(key, false);
        // The targets are compared with the limits themselves, so two seconds must be enough to
        // travel the whole way and the lift must stop exactly there.
        EXPECT_FLOAT_EQ(car.wheels[2]->suspensionSpring.targetPosition, left) << key;
        EXPECT_FLOAT_EQ(car.wheels[3]->suspensionSpring.targetPosition, right) << key;
    };
    // The calls build on each other: "q" raises only the left wheel, and "s" then lowers the right
    // one while the left keeps its 0.8.
    hold("q", 0.8f, testing_support::PlainCar::restTarget);
    hold("s", 0.8f, 0.02f);
    // The lift moves the target of the spring and leaves its stiffness alone.
    EXPECT_EQ(car.wheels[2]->suspensionSpring.spring, spring);

    // One wheel is near the top of its travel and the other near the bottom, so their models lean opposite ways.
    const float twistR = DeltaAngle(0, bench.twaR->wheelModel->LocalEulerAngles().y);
    const float twistL = DeltaAngle(0, bench.twaL->wheelModel->LocalEulerAngles().y);
    // An Euler angle may read 350 where -10 is meant. DeltaAngle turns it back into a signed
    // angle, so a negative product means that the two twists have opposite signs.
    EXPECT_LT(twistR * twistL, 0);
    EXPECT_LE(std::max(std::abs(twistR), std::abs(twistL)), bench.twistLimit);

    hold("e", 0.02f, 0.02f);
    hold("w", 0.02f, 0.8f);
}

/// The groups of a hand-laid rig, each a little to one side of its parent.
Node& HandLaidRig(float offset) {
    Node& car = Node::Create("Car");
    // The axles nest differently: in front "Suspension" lies below the side, at the back
    // "suspension_back" lies above it.
    for (const char* path : {"WheelColliders/FRONT_SUSPENSION/LEFT/Suspension/RimParrent",
                             "WheelColliders/FRONT_SUSPENSION/RIGHT/Suspension/RimParrent",
                             "WheelColliders/BACK_SUSPENSION/suspension_back/LEFT/RimParrent",
                             "WheelColliders/BACK_SUSPENSION/suspension_back/RIGHT/RimParrent"}) {
        Ref<Node> node = car;
        for (const auto part : std::views::split(std::string_view(path), '/')) {
            const std::string name(part.begin(), part.end());
            // Paths share their first parts, so a node that is already there is reused. Only a
            // newly made node gets the offset, which leaves every group moved once from its own
            // parent.
            node = node->Find(name) ? node->Find(name) : node->AddChild(name, Vec3(offset, 0, 0));
        }
    }
    return car;
}

TEST_F(Rig, AHandLaidRigCarriesItsGroupsToAnotherCarAsText) {
    Node& laid = HandLaidRig(0.3f);
    Node& fresh = HandLaidRig(0);
    auto& from = laid.AddComponent<SuspensionRuntimeSaver>();
    auto& to = fresh.AddComponent<SuspensionRuntimeSaver>();
    // This place differs from the common offset, so the check below would notice if the rear right
    // group were given another group's position.
    laid.Find("WheelColliders/BACK_SUSPENSION/suspension_back/RIGHT")->SetLocalPosition({0.7f, 0.1f, -0.2f});
    to.LoadText(from.SaveText());
    EXPECT_LOGGED("Загружено из буфера обмена");
    ASSERT_EQ(to.positions.size(), 6);
    // The loaded entry points at the receiving car's own node, not at the node the text was saved
    // from.
    EXPECT_EQ(to.positions[5].transform, fresh.Find("WheelColliders/BACK_SUSPENSION/suspension_back/RIGHT"));
    for (const char* path : {"WheelColliders/FRONT_SUSPENSION", "WheelColliders/FRONT_SUSPENSION/LEFT",
                             "WheelColliders/BACK_SUSPENSION/suspension_back/RIGHT"})
        EXPECT_EQ(fresh.Find(path)->LocalPosition(), laid.Find(path)->LocalPosition()) << path;
    // Only the groups travel, not what hangs in them.
    EXPECT_EQ(fresh.Find("WheelColliders/FRONT_SUSPENSION/LEFT/Suspension")->LocalPosition(), Vec3());

    // Bad text moves nothing and keeps the list; an empty list clears it and moves nothing.
    fresh.Find("WheelColliders/FRONT_SUSPENSION")->SetLocalPosition({});
    // The front group has just been put back to zero while the saved text had it at 0.3, so any
    // load that still moved it would show in the last position check.
    for (const char* text : {"", "{\"pos\": 1"}) {
        to.LoadText(text);
        EXPECT_TRUE(testing_support::LogWatch::Current().TakeErrors().size() == 1) << text;
        EXPECT_EQ(to.positions.size(), 6) << text;
    }
    to.LoadText("[]");
    EXPECT_TRUE(to.positions.empty());
    EXPECT_EQ(fresh.Find("WheelColliders/FRONT_SUSPENSION")->LocalPosition(), Vec3());

    // The rims go to a fixed place even though the list of positions is empty by now.
    to.ResetPositionsRimParrent();
    EXPECT_EQ(fresh.Find("WheelColliders/FRONT_SUSPENSION/RIGHT/Suspension/RimParrent")->LocalPosition(),
              Vec3(0, 0.4f, 0.58f));
    // A node without the suspension groups has nothing to save, and that is an error rather than
    // an empty text.
    EXPECT_THROW(Node::Create("Bare").AddComponent<SuspensionRuntimeSaver>().SaveText(), Error);
}

TEST_F(Rig, TheLeftJointsOfARearRigMirrorTheRightOnes) {
    Node& rig = Node::Create("Rig");
    for (const auto& [left, right, at] :
         {std::tuple("CenterFrameLeftTarget", "CenterFrameRightTarget", Vec3(0.4f, 0.2f, -1)),
          {"DownLeftFrameTarget", "DownRightFrameTarget", Vec3(0.5f, 0.1f, -1.2f)},
          {"upSuspensionLeft", "upSuspensionRight", Vec3(0.3f, 0.5f, -1.1f)}}) {
        // The left joint starts at its parent's origin, one level deeper than the right one, so it
        // has to be searched for through the whole tree and owes its later place to the mirroring
        // alone.
        rig.AddChild("Frame").AddChild(left);
        rig.AddChild(right, at);
    }
    auto& mirror = rig.AddComponent<SymmetrizeBackUpSuspension>();
    mirror.SetMirrorPosition();
    ASSERT_EQ(mirror.mirrors.size(), 3);
    EXPECT_EQ(rig.FindDescendant("DownLeftFrameTarget")->Position(), Vec3(-0.5f, 0.1f, -1.2f));
    // Now y changes sign as well: the right joint at (0.3, 0.5, -1.1) puts the left one at (-0.3,
    // -0.5, -1.1). The place is worked out from the right joint each time, so a second call does
    // not flip x back, and the pairs are not listed twice.
    mirror.mirrorY = true;
    mirror.SetMirrorPosition();
    EXPECT_EQ(mirror.mirrors.size(), 3);
    EXPECT_EQ(rig.FindDescendant("upSuspensionLeft")->Position(), Vec3(-0.3f, -0.5f, -1.1f));
}

TEST_F(Rig, ABeamAxleRisesAndTiltsWithItsWheels) {
    Node& beam = Node::Create("Axle", car.node, [&](Node& node) {
        node.SetLocalPosition({0, 0.35f, -1.5f});
        auto& axle = node.AddComponent<NewAxle>();
        axle.leftWheelCollider = car.wheels[2];
        axle.rightWheelCollider = car.wheels[3];
    });
    RunSeconds(1);
    EXPECT_LT(Angle(beam.LocalRotation(), Quat()), 1);

    car.wheels[2]->suspensionSpring.targetPosition = 0.95f;
    car.wheels[3]->suspensionSpring.targetPosition = 0.05f;
    RunSeconds(2);
    // Heights are taken in the car's own space, so a lean of the whole body does not pass for a
    // difference between the wheels.
    const float left = car.node->InverseTransformPoint(car.wheels[2]->WorldPose().position).y;
    const float right = car.node->InverseTransformPoint(car.wheels[3]->WorldPose().position).y;
    ASSERT_GT(left - right, 0.1f);
    const Vec3 leftEnd = car.node->InverseTransformPoint(beam.TransformPoint(axis::left));
    const Vec3 rightEnd = car.node->InverseTransformPoint(beam.TransformPoint(axis::right));
    // The bound asks for only part of the full tilt: wheels 0.16 apart in height need ends more
    // than 0.5 * 0.16 / 1.6 = 0.05 apart.
    EXPECT_GT(leftEnd.y - rightEnd.y, 0.5f * (left - right) / 1.6f);
    EXPECT_NEAR(beam.LocalPosition().y, (left + right) / 2, 0.01f);
}

TEST_F(Rig, AWheelWithoutPhysicsHopsDownAndComesBackToRest) {
    Node& holder = car.node->AddChild("RimParrent", {0.8f, 0.3f, 1.2f});
    auto& front = car.node->AddComponent<NewFrontSuspensionController>();
    front.SetWheel(holder);
    // The holder was made at z 1.2, yet its rest is expected at z 0.55: the controller chooses
    // that depth, not the place where the holder was put.
    const Vec3 atRest{0.8f, 0.3f, 0.55f};

    front.Hop();
    RunSeconds(0.1);
    front.Hop(); // again before the first is over
    RunSeconds(0.18);
    // The low point is reached 0.18 s after the second call. The later check against the rest
    // position shows that overlapping hops leave no offset behind.
    EXPECT_NEAR(holder.LocalPosition().y, front.wheelHopHeight, 0.01f);
    RunSeconds(0.4);
    EXPECT_LT(glm::distance(holder.LocalPosition(), atRest), 1e-4f);

    front.liftUpPosition = -0.1f;
    for (int frame = 0; frame < 120; ++frame) {
        // The lift is worked by a call in every frame, as a held stick would do. The height
        // settles at the sum of the hop height and the lift position.
        front.LiftBlow(1);
        RunFrames();
    }
    EXPECT_NEAR(holder.LocalPosition().y, front.wheelHopHeight - 0.1f, 0.01f);
}

TEST_F(Rig, ABodyWithoutPhysicsRisesAndRollsTowardsTheSideThatIsUp) {
    Node& shell = car.node->AddChild("Body");
    auto& back = car.node->AddComponent<NewBackSuspension>();
    back.body = shell;
    back.bodyRotateAngleLimit = 8;
    RunFrames();
    for (int frame = 0; frame < 300; ++frame) {
        back.Up(WheelSide::LEFT);
        RunFrames();
    }
    EXPECT_NEAR(back.GetBiggerHeight(), 1, 0.01f);
    EXPECT_NEAR(shell.LocalPosition().y, back.maxBodyHight, 0.01f);
    // The left side is raised, so the body leans towards the right.
    EXPECT_LT(shell.TransformPoint(axis::right).y, shell.TransformPoint(axis::left).y);
    // This angle has no sign and only shows that the roll reaches its limit of 8 degrees; the
    // comparison of the two sides above gives the direction.
    EXPECT_NEAR(Angle(shell.LocalRotation(), Quat()), 8, 0.5f);
}

} // namespace
} // namespace game
