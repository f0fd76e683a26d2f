#include "flow/flow_test.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/world/freeride/gameplay_context.h"

namespace game {
namespace {

using DrivingScreen = FlowTest;

TEST_F(DrivingScreen, TheCarMenuSwitchesTheCarsEspAndComesBackClosed) {
    Play({"include sign-in", "include first-car", "include city"});
    const IVehicleController& car = *Context().TryGet<GameplayContext>()->freeride->currentVehicle->controller;
    ASSERT_TRUE(car.ESP());

    Play({"expect-failure \"disabled\" click #ESP", "click #CarMenu", "wait 0.5", "click #ESP"});
    EXPECT_FALSE(car.ESP());
    Play({"click #ESP"});
    EXPECT_TRUE(car.ESP());

    Play({"key Escape", "click Resume", "expect \"KM/H\"", "expect-failure \"disabled\" click #ESP"});
}

} // namespace
} // namespace game
