/*
 * Checks that naming the game's layers keeps the engine's names usable, and that a LayerMask
 * passes through JSON as a list of layer names.
 */
#include "engine/base/json/record.h"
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

TEST(Layers, AMaskInContentIsAListOfNames) {
    NameLayers();
    const LayerMask cars{layers::car, layers::wheel};
    EXPECT_EQ(FromJsonText<LayerMask>(R"(["Car", "Wheel"])"), cars);
    EXPECT_EQ(FromJson<LayerMask>(ToJson(cars)), cars);
    EXPECT_EQ(FromJsonText<LayerMask>("[]"), LayerMask());
    // One unknown name fails the whole mask; it is not skipped.
    EXPECT_THROW(FromJsonText<LayerMask>(R"(["Car", "Boat"])"), JsonError);
}

} // namespace
} // namespace game
