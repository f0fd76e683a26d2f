#include "game/core/layers.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Layers, AreFoundByNameWithoutDisplacingTheEnginesOwn) {
    NameLayers();
    EXPECT_EQ(FindLayer("Car"), layers::car);
    EXPECT_EQ(FindLayer("Ignore Raycast"), Layer::IgnoreRaycast);
    EXPECT_FALSE(FindLayer(""));
}

} // namespace
} // namespace game
