/*
 * Checks that the speed text drops the sign and rounds to a whole number.
 */
#include "game/events/screens/hud_widgets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SpeedWidget, ShowsWholeNumbersForwardOrBack) {
    // -2.5 * 3.6 = -9 shows 9; the halves 2.5 and 3.5 go to the even 2 and 4.
    const std::tuple<float, float, const char*, const char*> cases[] = {
        {-2.5f, 3.6f, "KM/H", "9 KM/H"}, {0.694f, 3.6f, "KM/H", "2 KM/H"},  {2.5f, 1, "MPH", "2 MPH"},
        {3.5f, 1, "MPH", "4 MPH"},       {-0.4f, 2.23694f, "MPH", "1 MPH"},
    };
    for (const auto& [speed, coefficient, unit, text] : cases)
        EXPECT_EQ(VehicleSpeedWidget::SpeedText(speed, coefficient, unit), text) << speed;
}

} // namespace
} // namespace game
