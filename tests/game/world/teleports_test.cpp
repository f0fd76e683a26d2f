/*
 * Tests the lists of teleport points: choosing a point by player count, loading a location's list
 * by name and editing a list through scene nodes. The creator turns a list into nodes and writes
 * the nodes back into the same list, so a round trip must return what was there before.
 */
#include "engine/assets/assets.h"
#include "engine/base/system/folders.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/teleports.h"
#include "support/scene_test.h"

namespace game {
namespace {

TEST(Teleports, PlayersJoiningOneAfterAnotherWalkThroughThePoints) {
    TeleportsScriptable five;
    for (float x = 0; x < 5; ++x)
        five.teleports.push_back({.position = {x, 0, 0}, .rotation = {0, 90, 0}});
    // The point is the player count modulo the number of points: with five points, 5 players start
    // over at 0 and 12 give 2.
    for (const auto [players, point] : {std::pair(0, 0), {4, 4}, {5, 0}, {12, 2}})
        EXPECT_EQ(five.GetPositionAt(players), Vec3(point, 0, 0)) << players << " players";

    const TeleportsScriptable one{{{.position = {1, 2, 3}}}};
    EXPECT_EQ(one.GetPositionAt(7), Vec3(1, 2, 3));
    EXPECT_EQ(one.GetRandomPosition(), Vec3(1, 2, 3));
    // An empty list has no point to return, so it throws.
    EXPECT_THROW(TeleportsScriptable().GetRandomPosition(), Error);
}

TEST(Teleports, OnlyALocationThatTheGameShipsHasPoints) {
    // Has to stay alive while Load runs, although nothing below names it.
    Assets assets{BakedFolder()};
    const auto city = TeleportsScriptable::Load("City");
    ASSERT_TRUE(city);
    EXPECT_GE(city->teleports.size(), 8u);
    EXPECT_EQ(city->teleports.front().position, CityLayout::Get().spawnPoints.front());

    // A room's location is set by another player.
    for (const char* location : {"city", "", "../City", "City/../City", "/City", "TeleportsCity", "City\\", "City "})
        EXPECT_FALSE(TeleportsScriptable::Load(location)) << '"' << location << '"';
}

class TeleportsCreator : public testing_support::SceneTest {};

TEST_F(TeleportsCreator, SavesBackWhatItLaidOut) {
    const auto points = std::make_shared<TeleportsScriptable>(
        TeleportsScriptable{{{{1, 0, 2}, {0, 90, 0}}, {{-4, 1, 0}, {0, 0, 0}}, {{0, 0, 9}, {0, 180, 0}}}});
    // A copy, because SaveTeleports overwrites the shared list that it is compared with.
    const auto original = points->teleports;
    auto& creator = Node::Create("Telports Creator").AddComponent<TeleportsCreatorSceneComponent>();
    // With no config set there is nowhere to save to, and the call just logs that.
    creator.SaveTeleports();
    EXPECT_LOGGED("Add teleports file to save");

    creator.SetConfig(points);
    creator.LoadTeleports();
    // Nodes are named by their index from 0, so "1" is the second point.
    EXPECT_EQ(creator.GetNode().Find("1")->Position(), Vec3(-4, 1, 0));
    creator.SaveTeleports();
    ASSERT_EQ(points->teleports.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i) {
        EXPECT_LT(glm::distance(points->teleports[i].position, original[i].position), 1e-4f);
        // Angles pass through a node's rotation and may return as -180 for 180, so the difference
        // is taken around the circle.
        EXPECT_LT(std::abs(DeltaAngle(points->teleports[i].rotation.y, original[i].rotation.y)), 1e-3f);
    }
}

} // namespace
} // namespace game
