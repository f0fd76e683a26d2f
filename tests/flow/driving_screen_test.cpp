/*
 * Plays the driving screen in the city and reads the outcome from the game's own objects: the
 * car's controller, the rectangles of the pause menu's buttons and the freeride destination. The
 * tests go through sign-in, the first car and the city before they ask the context for its
 * GameplayContext or open the pause menu.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "flow/flow_test.h"
#include "game/core/registry/registries.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/freeride/screens/events_scroll_view_widget.h"
#include "game/events/freeride/screens/gameplay_control_dialog.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/road_graph.h"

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

TEST_F(DrivingScreen, ThePauseMenuShowsMostOfItsEventsAtOnce) {
    Play({"include sign-in", "include first-car", "include city", "key Escape", "expect \"Events\"", "wait 0.3"});
    const Ref<FreeridePauseDialog> pause = UI().GetOpenedDialog<FreeridePauseDialog>();
    ASSERT_TRUE(pause);
    const auto events = pause->eventsWidget->GetNode().GetComponentsInChildren<Button>();
    ASSERT_GE(events.size(), 6u);
    // An event counts as whole when its visible rectangle equals its full one, so a row cut by the
    // edge of the list does not count.
    const auto whole = std::ranges::count_if(events, [](const Ref<Button>& event) {
        const UiRect& rect = UiRect::Of(*event);
        return rect.VisibleScreenRect() == rect.ScreenRect();
    });
    EXPECT_GE(whole, 4) << "of " << events.size() << " events, the menu shows " << whole << " whole";
}

TEST_F(DrivingScreen, TheWayOnTheMapAsksNothingOfACityThatHasGone) {
    Play({"include sign-in", "include first-car", "include city"});
    FreerideContext& freeride = *Context().TryGet<GameplayContext>()->freeride;
    freeride.destination = CityLayout::Get().roadPoints.back();
    player.RunSeconds(0.5);
    // The destination must still stand when the road graph goes, or the second that follows would
    // have no way to work out and would prove nothing.
    ASSERT_TRUE(freeride.destination);

    // As the city's scene does on the way out, while the screens over it still run.
    Container::Unbind<RoadGraph>();
    player.RunSeconds(1);
}

} // namespace
} // namespace game
