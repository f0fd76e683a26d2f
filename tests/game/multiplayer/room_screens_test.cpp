#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RoomScreens, PingBarsFallOneAtEachBound) {
    struct Case {
        int ms, bars;
    };
    for (const Case c : {Case{0, 4}, {100, 4}, {101, 3}, {180, 3}, {181, 2}, {250, 2}, {251, 1}, {280, 1}, {281, 0}})
        EXPECT_EQ(PingBars(c.ms), c.bars) << c.ms << " ms";
}

TEST(RoomScreens, NameTagStandsHigherAndGrowsWithDistanceUpToItsFarthest) {
    const BillboardNickname::Settings far{
        .minDistancePosition = {0, 10, 0}, .maxDistancePosition = {0, 50, 0}, .maxCameraDistance = 100};
    EXPECT_EQ(BillboardNickname::Placement(far, 50), std::pair(Vec3(0, 30, 0), 3.f));
    EXPECT_EQ(BillboardNickname::Placement(far, 400), std::pair(Vec3(0, 50, 0), 5.f));
    BillboardNickname::Settings fixed = far;
    fixed.maxCameraDistance = 0;
    EXPECT_EQ(BillboardNickname::Placement(fixed, 50), std::pair(Vec3(0, 10, 0), 1.f));
}

} // namespace
} // namespace game
