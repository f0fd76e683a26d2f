/*
 * Tests switching between skies and the light of the sun. The fixture puts a sky changer below a
 * city node and a log that subscribes to its state signal, then starts with the blue sky. Each
 * switch is awaited and afterwards judged by the current atmosphere, the camera's layers, the
 * loaded scenes and the announced states. The light test turns the sun to several heights and
 * reads the light after a frame.
 */
#include "engine/assets/templates.h"
#include "engine/render/lighting/environment.h"
#include "game/core/signals.h"
#include "game/world/cameras/freeride_camera_manager.h"
#include "game/world/sky/main_light.h"
#include "game/world/sky/sky_changer.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

/// Hears what the sky announces, for as long as it stands.
class StateLog final : public Component {
public:
    void Awake() override { Signals::InGame.OnSkyStateChange.Subscribe(Bind(this, &StateLog::Hear)); }
    void Hear(SkyChangerState state) { states.push_back(state); }

    std::vector<SkyChangerState> states;
};

class Skies : public testing_support::SceneTest {
protected:
    // Members are built before this body runs, so the log already listens when OnInit makes its
    // first switch.
    Skies() {
        Node::Create("City").AddChild("Sky").AddComponent<SkyChanger>();
        RunFrames();
        EXPECT_TRUE(Await(SkyChanger::ins->OnInit(SkyType::BLUE_SKY)));
    }

    bool NightShows() const { return rig.GetCamera().cullingMask.Contains(layers::night); }

    testing_support::TestGround ground;
    FreerideCameraManager& rig = FreerideCameraManager::Create();
    Scene& world = SceneTree::Get().ActiveScene();
    StateLog& log = Node::Create("Log").AddComponent<StateLog>();
    std::vector<SkyChangerState>& states = log.states;
};

TEST_F(Skies, ASkySwitchKeepsWhatWasMadeUnderTheOldOne) {
    SkyChanger& sky = *SkyChanger::ins;
    EXPECT_EQ(Environment::Current()->atmosphere, Atmosphere::GoldenHour());
    EXPECT_FALSE(NightShows());

    Await(sky.ChangeSky(SkyType::NIGHT));
    EXPECT_EQ(Environment::Current()->atmosphere, Atmosphere::Night());
    EXPECT_TRUE(NightShows());
    const Ref<Node> madeAtNight = Node::Create("Bot car");
    // While the night sky is up, new nodes land in its scene, not in the world.
    EXPECT_EQ(madeAtNight->GetScene().name, "NightSky");

    Await(sky.ChangeSky(SkyType::BLUE_SKY));
    ASSERT_TRUE(madeAtNight);
    // The car has to be moved to the world before the night scene is unloaded, or it would be
    // destroyed along with it.
    EXPECT_EQ(&madeAtNight->GetScene(), &world);
    EXPECT_FALSE(SceneTree::Get().FindScene("NightSky"));
    EXPECT_FALSE(NightShows());
    EXPECT_EQ(sky.skyType, SkyType::BLUE_SKY);
    // Three pairs: one from the fixture's OnInit, then the switch to night and the one back.
    EXPECT_THAT(states,
                testing::ElementsAre(SkyChangerState::SWITCHING, SkyChangerState::ACTIVE, SkyChangerState::SWITCHING,
                                     SkyChangerState::ACTIVE, SkyChangerState::SWITCHING, SkyChangerState::ACTIVE));

    // The city leaves, and the rig goes on to show what shines at night.
    sky.GetNode().Destroy();
    // Destroy takes effect later, so a frame has to pass before the result can be seen.
    RunFrames();
    EXPECT_TRUE(NightShows());
}

TEST_F(Skies, ASkyTheGameLacksChangesNothing) {
    SkyChanger& sky = *SkyChanger::ins;
    Await(sky.ChangeSky(SkyType::ORANGE_SKY));
    // Drops the states of the fixture's start and of the orange sky, leaving those of the failing
    // switch.
    states.clear();
    EXPECT_THAT([&] { Await(sky.ChangeSky(SkyType::RAINY)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("The Type RAINY is not implemented")));
    // The switch is announced before the type is looked up, so SWITCHING is heard and ACTIVE does
    // not follow.
    EXPECT_THAT(states, testing::ElementsAre(SkyChangerState::SWITCHING));
    EXPECT_EQ(sky.skyType, SkyType::ORANGE_SKY);
    EXPECT_EQ(Environment::Current()->atmosphere, Atmosphere::Sunrise());
}

class MainLightTest : public testing_support::SceneTest {
protected:
    // Stands above settings, which need its path when built and are destroyed before it.
    TemporaryFolder folder;
    StoredSettings settings{folder.path / "settings.json"};
};

TEST_F(MainLightTest, FollowsTheSunsHeightWhenToldTo) {
    MainLight& sun = *Node::Create("Sun", {}, [](Node& node) {
                          node.AddComponent<Light>();
                          node.AddComponent<MainLight>();
                      }).GetComponent<MainLight>();
    Light& light = *sun.GetNode().GetComponent<Light>();
    struct Case {
        float pitch, percentage, intensity, kelvin;
    };
    // A pitch of 45 gives 50 percent, with intensity 1.5 and 4500 kelvin. Past the zenith, at 100,
    // the percentage drops to 0 and is not held at its top; there and below the horizon the light
    // keeps its floor of 0.5 and 2500.
    for (const Case c : {Case{45, 50, 1.5f, 4500}, {100, 0, 0.5f, 2500}, {200, 0, 0.5f, 2500}, {-10, 0, 0.5f, 2500}}) {
        sun.GetNode().SetEulerAngles({c.pitch, 30, 0});
        sun.runtimeLightCorrection = false;
        RunFrames();
        // The percentage is kept up to date even with the correction off; just the light is left
        // untouched.
        EXPECT_NEAR(sun.percentage, c.percentage, 0.01f) << c.pitch;
        EXPECT_EQ(light.intensity, 1) << "left alone";
        sun.runtimeLightCorrection = true;
        RunFrames();
        EXPECT_NEAR(light.intensity, c.intensity, 1e-4f) << c.pitch;
        EXPECT_NEAR(*light.temperature, c.kelvin, 0.1f) << c.pitch;
        // Undoes the correction, so that the next round can again tell an untouched light by its
        // 1.
        light.intensity = 1;
    }
}

} // namespace
} // namespace game
