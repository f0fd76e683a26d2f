/*
 * Runs the camera rig through what free ride and events ask of it: driving cameras that follow the
 * car, layers switched on and off, scripted shots, and a camera flown by hand. The player's chosen
 * camera lives in the saved settings. Scripted shots switch the driving cameras off while they
 * run, and the saved choice is loaded again afterwards. Tests therefore write the setting first,
 * start a camera, let time pass and compare the position, angles or lens of the rig.
 */
#include "engine/physics/primitive_colliders.h"
#include "game/core/storage/settings_assistant.h"
#include "game/world/cameras/camera_behaviours.h"
#include "game/world/cameras/cinematic_camera_params.h"
#include "game/world/cameras/quarlen_free_camera.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

using enum FreeRideCameraState;

class FreerideCameras : public testing_support::SceneTest {
protected:
    FreerideCameras() { RunFrames(); }

    Node& Mark(Vec3 position) const {
        return Node::Create("Mark", {}, [&](Node& node) { node.SetPosition(position); });
    }

    // The car is spawned from this ground and the camera is taken from the rig, so the order of
    // these members matters.
    testing_support::TestGround ground;
    CarSettings& car = ground.SpawnStock("Bellwether");
    FreerideCameraManager& rig = FreerideCameraManager::Create();
    Camera& camera = rig.GetCamera();
};

TEST_F(FreerideCameras, TheChangeCameraInputCyclesThroughTheDriversAndIsRemembered) {
    SettingsAssistant::FreerideCameraState.Set(0);
    rig.InitializeCamera(car);
    EXPECT_EQ(rig.State(), NONE);

    std::vector<FreeRideCameraState> seen;
    for (int press = 0; press < 5; ++press) {
        ground.controls.hub->OnChangeCamera.Raise();
        seen.push_back(rig.State());
    }
    // Four cameras take turns and the fifth press is back at the first. NONE is where the rig
    // started, but it is not part of the round.
    EXPECT_THAT(seen, testing::ElementsAre(FOLLOW_FAR, FOLLOW_CLOSE, HOOD, ORBIT_WITH_TARGET, FOLLOW_FAR));
    EXPECT_EQ(SettingsAssistant::FreerideCameraState.Get(), static_cast<int>(FOLLOW_FAR));

    // An event's camera is not the player's choice.
    rig.DisableAllCams();
    // Switching the cameras off left the setting alone, so the last choice comes back.
    rig.LoadSavedCamera();
    EXPECT_EQ(rig.State(), FOLLOW_FAR);
}

TEST_F(FreerideCameras, NameTagsAndTheNightTurnOnlyTheirOwnLayer) {
    // Later masks are compared with this one as a whole, so a change to any other layer would
    // show.
    const LayerMask atStart = camera.cullingMask;
    rig.EnableNightLayer(true);
    SettingsAssistant::isShowingNicknames.Set(false);
    rig.TogglePlayersNicknamesUILayer();
    EXPECT_EQ(camera.cullingMask, atStart.With(layers::night).Without(layers::playerUI));
    EXPECT_FALSE(camera.cullingMask.Contains(Layer::UI));

    SettingsAssistant::isShowingNicknames.Set(true);
    rig.TogglePlayersNicknamesUILayer();
    // The night layer was switched on earlier and must survive the change to the name tags.
    EXPECT_EQ(camera.cullingMask, atStart.With(layers::night).With(layers::playerUI));
    rig.EnableNightLayer(false);
    EXPECT_FALSE(camera.cullingMask.Contains(layers::night));
}

TEST_F(FreerideCameras, AnEventsCutsLookAtTheCarAndGiveTheLensBack) {
    SettingsAssistant::FreerideCameraState.Set(static_cast<int>(ORBIT_WITH_TARGET));
    rig.InitializeCamera(car);
    // The orbit camera's lens is kept here to compare with what comes back after the cuts.
    const float driving = camera.lens.fieldOfView;

    auto& cuts = Node::Create("Cuts").AddComponent<AnimatedCameraBehaviour>();
    cuts.positions = {Mark({20, 3, 0}), Mark({0, 3, 20}), Mark({-20, 3, 0})};
    cuts.Init(rig);
    EXPECT_EQ(rig.State(), NONE);
    EXPECT_NE(camera.lens.fieldOfView, driving);

    // The clock is long past the first interval, so the first step cuts at once; then one cut every 3 s.
    std::vector<Vec3> places;
    for (int second = 0; second < 7; ++second) {
        RunSeconds(1);
        places.push_back(rig.GetNode().Position());
    }
    // The first cut goes to the second mark, which then holds for the samples at 1, 2 and 3 s. The
    // third mark holds for the next three, and after the last mark the list starts again from the
    // first.
    EXPECT_THAT(places, testing::ElementsAre(Vec3(0, 3, 20), Vec3(0, 3, 20), Vec3(0, 3, 20), Vec3(-20, 3, 0),
                                             Vec3(-20, 3, 0), Vec3(-20, 3, 0), Vec3(20, 3, 0)));
    const Vec3 toCar = Normalized(car.CameraTarget()->Position() - rig.GetNode().Position());
    // A dot product of 0.999 allows the view to miss the car by about 2.6 degrees.
    EXPECT_GT(glm::dot(rig.GetNode().Forward(), toCar), 0.999f);

    cuts.Stop();
    rig.LoadSavedCamera();
    EXPECT_EQ(camera.lens.fieldOfView, driving);

    // A hood or follow camera sets no lens of its own, so it is what the event found.
    SettingsAssistant::FreerideCameraState.Set(static_cast<int>(HOOD));
    rig.LoadSavedCamera();
    cuts.Init(rig);
    cuts.Stop();
    rig.LoadSavedCamera();
    EXPECT_EQ(camera.lens.fieldOfView, driving);
}

// What the camera shows starts at its near plane, which must stay on this side of a wall.
TEST_F(FreerideCameras, EveryDrivingCameraFollowsSmoothlyAndStaysOutOfWalls) {
    // The point in the middle of the near plane, found by going from the camera along its view by
    // the near distance.
    const auto nearPlane = [&] { return rig.GetNode().Position() + rig.GetNode().Forward() * camera.lens.nearClip; };
    // A wall across the road, just behind the car.
    Node::Create("Wall", {}, [](Node& wall) {
        // The wall is 0.2 thick around z -3, so its near face is at -2.9. The checks against -2.91
        // leave 0.01 to spare.
        wall.SetPosition({0, 10, -3});
        wall.AddComponent<BoxCollider>(Vec3(20, 20, 0.2f));
    });
    for (const FreeRideCameraState state : {FOLLOW_FAR, FOLLOW_CLOSE, ORBIT_WITH_TARGET}) {
        SCOPED_TRACE(static_cast<int>(state));
        car.TeleportAt({0, 0.2f, 0});
        SettingsAssistant::FreerideCameraState.Set(static_cast<int>(state));
        // Takes up the camera just written to the settings, with the car already back in front of
        // the wall.
        rig.InitializeCamera(car);
        RunSeconds(2);
        EXPECT_GT(nearPlane().z, -2.91f) << "behind the wall";

        // Away from the wall, and on at speed: no frame jumps further than the car goes.
        ground.controls.hub->SetThrottleInput(1);
        Vec3 last = rig.GetNode().Position();
        float furthest = 0;
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames();
            const Vec3 now = rig.GetNode().Position();
            // The first frames, in which the camera pulls away, are not counted. After that only
            // what exceeds the car's own step matters: at a speed of 20 and a step of 0.02 s the
            // car covers 0.4, so a camera step of 0.43 counts as 0.03.
            if (frame > 30)
                furthest = std::max(furthest, glm::distance(now, last) -
                                                  glm::length(car.carRigidbody->Velocity()) * Time::FixedDelta());
            last = now;
            ASSERT_GT(nearPlane().z, -2.91f) << frame;
        }
        // Inputs stay set until changed, so without this the next camera would start with the car
        // already under power.
        ground.controls.hub->SetThrottleInput(0);
        EXPECT_LT(furthest, 0.05f) << "metres beyond the car's own step in one frame";
    }
}

TEST_F(FreerideCameras, TheFreeCameraTurnsWithinItsBoundsAndFliesAtTheChosenSpeed) {
    // At speed 0 the camera must stay in place although the move input is held, while looking
    // around still works.
    SettingsAssistant::SaveCinematicCameraParam(CinematicCameraParamsEnum::MOVE_SENSETIVITY, 0);
    QuarlenFreeCamera& free = *QuarlenFreeCamera::ins;
    rig.DisableAllCams();
    rig.GetNode().SetPosition({0, 10, 0});
    free.Activate();
    const Vec3 start = rig.GetNode().Position();
    MainInputManager& hub = *ground.controls.hub;
    hub.cameraMoveHorizontal = {0, 1};
    hub.cameraLook = {0.5f, -1};
    hub.camRotateIncline = 1;
    RunSeconds(4);
    EXPECT_LT(glm::distance(rig.GetNode().Position(), start), 0.01f);
    const Vec3 angles = rig.GetNode().EulerAngles();
    // The look input is held for 4 s, and the pitch ends at its bound of 80 degrees instead of
    // tipping over.
    EXPECT_NEAR(DeltaAngle(0, angles.x), 80, 0.5f);
    EXPECT_NEAR(DeltaAngle(0, angles.z), 0, 0.01f);

    // Let go, and a new speed: it flies, and stops when let go.
    SettingsAssistant::SaveCinematicCameraParam(CinematicCameraParamsEnum::MOVE_SENSETIVITY, 20);
    hub.cameraLook = {};
    hub.camRotateIncline = 0;
    free.Deactivate();
    free.Activate();
    hub.cameraMoveHorizontal = {0, 1};
    RunSeconds(1);
    EXPECT_GT(glm::distance(rig.GetNode().Position(), start), 2);
    hub.cameraMoveHorizontal = {};
    // Two frames are allowed for coming to a halt; after that the position may not drift.
    RunFrames(2);
    const Vec3 stopped = rig.GetNode().Position();
    RunSeconds(1);
    EXPECT_LT(glm::distance(rig.GetNode().Position(), stopped), 0.01f);
    free.Deactivate();
}

TEST_F(FreerideCameras, ARacesSweepEndsAtThePathsEndAndHandsBackThePlayersCamera) {
    SettingsAssistant::FreerideCameraState.Set(static_cast<int>(FOLLOW_FAR));
    rig.InitializeCamera(car);
    const std::array<Vec3, 3> path{Vec3(-30, 5, 10), Vec3(0, 8, 30), Vec3(30, 5, 10)};
    // The second case starts at the very end of the path, so the sweep is over in its first frame
    // and the player's camera must be back at once.
    for (const auto [start, seconds] : {std::pair(0.0f, 2.0f), {1.0f, 2.0f}}) {
        SCOPED_TRACE(start);
        auto& sweep = Node::Create("Sweep").AddComponent<RaceDynamicSplineCameraBehavior>();
        sweep.splineContainer = Spline(path);
        sweep.trackingObj = car.GetNode();
        sweep.distancePercentage = start;
        sweep.Setup(car.GetNode(), seconds);
        sweep.Init(rig);
        RunFrames();
        if (start < 1) {
            EXPECT_EQ(rig.State(), NONE);
            // Half the time should bring the camera to half the path. The remaining half gets 0.1
            // s more, so that the end is really passed.
            RunSeconds(seconds * 0.5);
            EXPECT_LT(glm::distance(rig.GetNode().Position(), sweep.splineContainer.PointAt(0.5f)), 2)
                << "half way, give or take a frame's step";
            RunSeconds(seconds * 0.5 + 0.1);
        }
        EXPECT_EQ(rig.State(), FOLLOW_FAR);
    }
}

// The sway runs on two clocks. Height goes from 4 to 9 in moveDurationY and back again, while x
// goes from 0 to 10 in moveDurationX.
TEST_F(FreerideCameras, ASwayingCameraGoesToAndFroFromItsMarkUntilStopped) {
    auto& sway = Node::Create("Sway").AddComponent<DynamicCameraBehavior>();
    sway.startPos = Mark({0, 4, -10});
    sway.Init(rig);
    RunSeconds(sway.moveDurationY);
    EXPECT_NEAR(rig.GetNode().Position().y, 9, 0.05f);
    // One moveDurationY has already passed, so this wait ends exactly at moveDurationX, the far
    // point of the sideways move.
    RunSeconds(sway.moveDurationX - sway.moveDurationY);
    EXPECT_NEAR(rig.GetNode().Position().x, 10, 0.05f);
    EXPECT_NEAR(rig.GetNode().Position().y, 4, 0.05f) << "and back down";
    RunSeconds(sway.moveDurationX / 2);
    EXPECT_NEAR(rig.GetNode().Position().x, 5, 0.5f) << "on its way back";

    sway.Stop();
    const Vec3 stopped = rig.GetNode().Position();
    RunSeconds(1);
    EXPECT_EQ(rig.GetNode().Position(), stopped);
}

TEST_F(FreerideCameras, TheOrbitWithoutACarStaysOff) {
    // The rig was not given a car in this test. Asking for the orbit is then logged and does not
    // throw, unlike a state that does not exist.
    rig.ChangeCameraState(ORBIT_WITH_TARGET);
    EXPECT_LOGGED("Can't enable OrbitCam,because of missed target");
    EXPECT_THAT([&] { rig.ChangeCameraState(FreeRideCameraState{7}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("7 not implemented")));
}

} // namespace
} // namespace game
