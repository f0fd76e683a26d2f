/*
 * Tests the marks on the minimap: that one follows its car in place and heading, stays upright and
 * at one size on a turning, zooming sheet, and is removed with the car. It also checks the list of
 * tracked cars and the icon settings looked up by id. The fixture supplies the user interface and
 * the frames in which marks are updated.
 */
#include "engine/ui/ui_rect.h"
#include "game/api/api_client.h"
#include "game/api/services.h"
#include "game/events/freeride/minimap_service.h"
#include "game/events/freeride/screens/minimap_markers.h"
#include "game/input/controls_fixture.h"
#include "game/ui/kit/kit.h"
#include "game/ui/theme/theme.h"
#include "game/vehicle/car/minimap_tracking.h"
#include "support/log_watch.h"

namespace game {
namespace {

using MinimapMarks = ControlsFixture;

TEST_F(MinimapMarks, AnotherCarsMarkFollowsItAndGoesWithIt) {
    const Services services(std::make_shared<APIClient>("http://127.0.0.1:9")); // for its map icons alone
    Node& sheet = Show(kit::Element("Sheet").With<MinimapIconsRotator>());
    sheet.SetLocalScale(Vec3(2));
    Node& car = Node::Create("Car");
    car.SetPosition({30, 1, -12});
    car.SetEulerAngles({0, 90, 0});
    const Ref<VehicleMinimapMoniker> moniker = VehicleMinimapMoniker::SetIconForCar(sheet, car);
    EXPECT_LOGGED("Spawn car icon");

    // Moved after the mark was made, so the check below can pass only if the mark follows.
    car.SetPosition({40, 1, -20});
    RunFrames();
    Node& mark = moniker->GetNode();
    EXPECT_EQ(UiRect::Of(mark).AnchoredPosition(), Vec2(40, -20)) << "metres on the sheet, (x, z)";
    // A yaw of 90 degrees is clockwise on the map, while a positive turn in the interface is
    // counter-clockwise, so -90 is expected. Adding 360 before fmod makes that 270.
    EXPECT_NEAR(std::fmod(mark.LocalEulerAngles().z + 360, 360.0f), 270, 0.01f) << "pointing where the car points";
    // The sheet is scaled by 2, and 2 * 0.5 = 1.
    EXPECT_EQ(mark.LocalScale(), Vec3(0.5f)) << "the same size at every zoom";

    // From here on `mark` must not be used; `moniker` is a Ref and can be asked whether its
    // component still exists.
    car.Destroy();
    RunFrames(2);
    EXPECT_FALSE(moniker) << "the mark goes with its car";
}

TEST_F(MinimapMarks, StayUprightOnASheetThatTurns) {
    Node& sheet = Show(kit::Element("Sheet").With<MinimapIconsRotator>());
    Node& flag = sheet.AddChild("Flag");
    MinimapIconsRotator& rotator = *sheet.GetComponent<MinimapIconsRotator>();
    rotator.AddTorotate(flag);
    sheet.SetLocalEulerAngles({0, 0, 40});
    rotator.UpdateRotations();
    // Rotation is taken in the world, so the flag must have turned back by the sheet's 40 degrees.
    EXPECT_NEAR(glm::angle(flag.Rotation()), 0, 1e-3f);
}

TEST_F(MinimapMarks, OnlyEnabledCarsAreTracked) {
    Node& car = Node::Create("Bot");
    auto& tracked = car.AddComponent<TrackOnMinimapDynamicObject>();
    RunFrames();
    EXPECT_EQ(TrackOnMinimapDynamicObject::All().size(), 1u);
    tracked.SetEnabled(false);
    // No frame runs in between: disabling takes the car off the list at once.
    EXPECT_TRUE(TrackOnMinimapDynamicObject::All().empty());
}

TEST_F(MinimapMarks, ComeFromContentAndAMissingOneIsLogged) {
    MiniMapService maps;
    for (const std::string_view id : {"PlayerCar", "OtherCar", "Destination", "ContestSite", "Cursor"}) {
        const std::optional<MinimapIconParam> param = maps.GetIconParamsByID(id);
        // Stops the test here on failure, since the next line reads through `param`.
        ASSERT_TRUE(param) << id;
        EXPECT_TRUE(theme::IconNamed(param->sprite)) << id << " has an icon of the font";
    }
    EXPECT_FALSE(maps.GetIconParamsByID("contestsite")) << "ids are matched exactly";
    EXPECT_LOGGED_ERROR("Icon: contestsite is not found");
}

} // namespace
} // namespace game
