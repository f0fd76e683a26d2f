/*
 * Tests which place and zoom the large map opens with. The service takes the place from the
 * followed car at each opening and the field of view from the stored settings, so only the zoom
 * outlasts a closing.
 */
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "game/core/storage/settings_assistant.h"
#include "game/events/freeride/minimap_service.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MiniMap, TheLargeMapOpensOnTheFollowedCarAsFarOutAsItWasLeft) {
    const TemporaryFolder folder;
    Application application{{.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path}};
    MiniMapService maps;

    const MiniMapService::MapCamera& before = maps.SetFullscreenCameraToMapState();
    // Checked before the next opening, because the result is a reference to the camera and not a
    // copy.
    EXPECT_EQ(before.position, Vec3(0)) << "no car yet: the middle of the world";
    EXPECT_EQ(before.fieldOfView, MiniMapService::FullscreenFieldOfView());

    Node& car = Node::Create("Car");
    car.SetPosition({100, 2, -40});
    maps.SetPlayerCarToMinimapCamera(car);
    car.SetPosition({120, 2, -40});
    EXPECT_EQ(maps.GetMinimapCamera().position, Vec3(120, 2, -40)) << "the small map follows the car";

    // The position given here is dropped: the next opening is at the car, not at (5, 0, 5).
    maps.KeepFullscreenState({5, 0, 5}, 500);
    EXPECT_EQ(SettingsAssistant::MapFieldOfView.Get(), 500);
    const MiniMapService::MapCamera& after = maps.SetFullscreenCameraToMapState();
    EXPECT_EQ(after.position, Vec3(120, 2, -40)) << "each opening starts on the car";
    EXPECT_EQ(after.fieldOfView, 500);

    car.Destroy();
    // The destroyed car is gone after a frame has run.
    application.RunFrame(1.0 / 60);
    EXPECT_EQ(maps.SetFullscreenCameraToMapState().position, Vec3(0)) << "the car is gone";
}

} // namespace
} // namespace game
