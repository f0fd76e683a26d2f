/*
 * Drives a spawned car over test ground and polls its audio sources to see which clips play. The
 * fixture feeds throttle and hops through the input hub, and the tests step the scene frame by
 * frame between checks. Durations are therefore simulated time, and a clip is noticed only if it
 * is playing when a frame has finished.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/primitive_colliders.h"
#include "game/vehicle/sound/car_sfx.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

class CarSounds : public testing_support::SceneTest {
protected:
    /// Whether any source of the car sounds that clip of the car sounds now, as a loop or a one-shot.
    bool Heard(std::string_view clip) const {
        const auto wanted = Assets::Require<AudioClip>(fmt::format("Sounds/Vehicle/{}", clip));
        return std::ranges::any_of(car.GetNode().GetComponentsInChildren<AudioSource>(),
                                   [&](const auto& source) { return source->IsPlaying(*wanted); });
    }

    /// How many times one of those clips began within so many seconds.
    int Onsets(double seconds, std::initializer_list<std::string_view> clips) {
        int count = 0;
        // Counts changes from silence to sound, so overlapping clips from the list make one onset,
        // and a clip already playing after the first frame counts as one too.
        bool was = false;
        for (int frame = 0; frame < RoundToInt(seconds / Time::step); ++frame) {
            RunFrames();
            const bool is = std::ranges::any_of(clips, [&](std::string_view clip) { return Heard(clip); });
            count += is && !was;
            was = is;
        }
        return count;
    }

    void DriveTo(float kmh) {
        hub.SetThrottleInput(1);
        // Gives up after 600 frames, so a car that cannot reach the speed ends the loop instead of
        // hanging the test.
        for (int frame = 0; frame < 600 && car.myVehicleController->SpeedInHour() < kmh; ++frame)
            RunFrames();
        hub.SetThrottleInput(0);
    }

    // Must stay declared first: members initialise in order, and both references below are taken
    // from it.
    testing_support::TestGround ground;
    MainInputManager& hub = *ground.controls.hub;
    CarSettings& car = ground.SpawnStock("Bellwether", {0, 0.2f, -40});
};

TEST_F(CarSounds, TheWindRisesWithSpeedAndOnlyForThePlayersCar) {
    RunSeconds(2);
    EXPECT_FALSE(Heard("Wind"));
    DriveTo(60);
    RunFrames();
    EXPECT_TRUE(Heard("Wind"));

    car.myVehicleController->SetPlayerVehicle(false);
    RunFrames();
    EXPECT_FALSE(Heard("Wind"));
}

TEST_F(CarSounds, AHopThudsOnceWhenItLands) {
    RunSeconds(2);
    EXPECT_EQ(Onsets(1, {"Landing", "HardLanding", "SoftLanding"}), 0);
    hub.OnFrontLeftHop.Raise();
    hub.OnFrontRightHop.Raise();
    EXPECT_EQ(Onsets(2, {"Landing", "HardLanding"}), 1);
}

TEST_F(CarSounds, OnlyAHardBlowRainsGlass) {
    for (const auto& [kmh, shatters] : {std::pair{20.0f, false}, {55.0f, true}}) {
        SCOPED_TRACE(kmh);
        car.TeleportAt({0, 0.2f, -40});
        RunSeconds(2);
        DriveTo(kmh);
        Node& wall = Node::Create("Wall");
        // The box is 1 thick and centred 4 ahead of the car, so its near face is 3.5 from the
        // car's origin.
        wall.AddComponent<BoxCollider>(Vec3(20, 3, 1), car.GetNode().Position() + Vec3(0, 1, 4));
        EXPECT_EQ(Onsets(1, {"EasyShards", "MediumShards", "HardShards"}) > 0, shatters);
        // The next round starts from the same place and must not meet this wall.
        wall.DestroyNow();
    }
}

TEST_F(CarSounds, ACarWithoutSourcesGoesSilentAndWhole) {
    // This node has no audio source of its own, and the calls below must cope without adding one.
    Node& quiet = car.GetNode().AddChild("Quiet");
    CarSFX& sfx = quiet.AddComponent<CarSFX>();
    sfx.Init();
    sfx.PlayHorn();
    DriveTo(60);
    car.myVehicleController->StopEngine();
    RunSeconds(1);
    EXPECT_TRUE(quiet.GetComponents<AudioSource>().empty());
}

} // namespace
} // namespace game
