/*
 * Checks that reflection probes and the sun's shadows follow the stored graphics quality. Each
 * test starts an offscreen application on a temporary folder, stores a level, adds the components
 * and then changes the level again. A change reaches the components through the graphics settings
 * signal, so the value is stored before the signal is raised.
 */
#include "engine/platform/application.h"
#include "game/core/signals.h"
#include "game/core/storage/settings_assistant.h"
#include "game/world/graphics/direction_light_settings.h"
#include "game/world/graphics/reflection_settings.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Reflections, FollowTheStoredQualityAsItChanges) {
    // Declared before the application so that it is destroyed after it, and the data folder
    // outlasts its user.
    const TemporaryFolder folder;
    Application application{{.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path}};
    const auto probeWith = [](auto settings) -> ReflectionProbe& {
        Node& node = Node::Create("Probe");
        // The probe goes on before the settings, which then find it already on their node.
        auto& probe = node.AddComponent<ReflectionProbe>();
        node.AddComponent<decltype(settings)>();
        return probe;
    };
    SettingsAssistant::QualityRealtimeReflections.Set(2);
    ReflectionProbe& following = probeWith(DynamicReflectionsSettings());
    ReflectionProbe& scenery = probeWith(StaticReflectionProbeSettings());
    // No signal has been raised yet, so these values come from the level stored before the probe
    // was made.
    EXPECT_TRUE(following.IsEnabled());
    EXPECT_EQ(following.farClip, 60);
    EXPECT_EQ(following.resolution, 128);

    struct Case {
        int stored;
        bool on;
        int followingResolution, sceneryResolution;
        ReflectionProbe::Refresh refresh;
    };
    using enum ReflectionProbe::Refresh;
    // Level 0 switches the following probe off but still sets resolutions, and 9, above the
    // highest level listed, gives the same as 4. The scenery probe is sized by the level too, yet
    // refreshes once at every level here.
    const Case cases[] = {{0, false, 256, 256, Once},
                          {1, true, 64, 128, EveryFrame},
                          {4, true, 256, 1024, EveryFrame},
                          {9, true, 256, 1024, EveryFrame}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        SettingsAssistant::QualityRealtimeReflections.Set(each.stored);
        Signals::General.OnGraphicsSettingsChanged.Raise();
        EXPECT_EQ(following.IsEnabled(), each.on);
        EXPECT_EQ(following.resolution, each.followingResolution);
        EXPECT_EQ(following.refresh, each.refresh);
        EXPECT_EQ(scenery.resolution, each.sceneryResolution);
        EXPECT_EQ(scenery.refresh, Once);
    }
}

TEST(SunShadows, FollowTheStoredQualityWhileTheSunStands) {
    const TemporaryFolder folder;
    Application application{{.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path}};
    SettingsAssistant::QualityShadows.Set(0);
    Node& sun = Node::Create("Sun");
    Light& light = sun.AddComponent<Light>();
    sun.AddComponent<DirectionLightSettings>();
    EXPECT_EQ(light.shadows, Light::Shadows::None);

    using enum Light::Shadows;
    // Levels 2 and 4 share soft shadows. Ending on 0 shows that shadows are also taken away again,
    // not just added.
    for (const auto [stored, shadows] : {std::pair{1, Hard}, {2, Soft}, {4, Soft}, {0, None}}) {
        SettingsAssistant::QualityShadows.Set(stored);
        Signals::General.OnGraphicsSettingsChanged.Raise();
        EXPECT_EQ(light.shadows, shadows) << stored;
    }
}

} // namespace
} // namespace game
