/*
 * Checks route finding on a small hand-made graph, then the built city with physics queries,
 * rammed props and traffic lights. The CityScenery fixture builds the whole city anew for each
 * test. Prop picks the prop to act on and Ram drives a car into it, so the tests for props share
 * one way of hitting things. The lane, edge and light tests read the finished scene without
 * touching it.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/system/folders.h"
#include "engine/physics/physics.h"
#include "engine/render/drawables/particle_system.h"
#include "game/core/registry/registries.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/city_scenery.h"
#include "game/world/city/road_graph.h"
#include "game/world/props/dynamic_object.h"
#include "game/world/props/traffic_light.h"
#include "support/matchers.h"
#include "support/plain_car.h"
#include "support/scene_test.h"

namespace game {
namespace {

using namespace testing_support;
using testing::ElementsAre;

// Each end of a route is moved to the nearest spot on a road, which need not be a junction, and
// the route lists those spots with the junctions between them.
TEST(RoadGraph, RoutesRunTheShortWayBetweenTheNearestSpots) {
    // A long, thin block, and a road that is joined to nothing.
    const RoadGraph graph({{0, 0, 0}, {100, 0, 0}, {100, 0, 20}, {0, 0, 20}, {500, 0, 0}, {600, 0, 0}},
                          {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}});

    // The ends land on (75, 0, 0) and (50, 0, 20). By way of x = 100 that is 25 + 20 + 50 = 95 m;
    // by way of x = 0 it would be 75 + 20 + 50 = 145 m.
    EXPECT_THAT(graph.Route({75, 0, -3}, {50, 0, 24}),
                ElementsAre(Vec3(75, 0, 0), Vec3(100, 0, 0), Vec3(100, 0, 20), Vec3(50, 0, 20)));
    // Both ends lie on the same link, so the route passes no junction.
    EXPECT_THAT(graph.Route({25, 0, 1}, {75, 0, -1}), ElementsAre(Vec3(25, 0, 0), Vec3(75, 0, 0)));
    // The goal is on the separate road, so there is no way to it, and the answer is an empty route
    // and not an error.
    EXPECT_THAT(graph.Route({}, {550, 0, 0}), testing::IsEmpty());
    // The link names point 1 in a graph that has only point 0, which the constructor refuses.
    EXPECT_THAT([] { RoadGraph({{}}, {{0, 1}}); }, FailsWith("leads nowhere"));
}

class CityScenery : public SceneTest {
protected:
    /// The one nearest to the middle of town, where the ground is level.
    Node& Prop(std::string_view kind) const {
        // Works on a copy of the list, so the erasing leaves the scene alone. The kind must be
        // present: with none left, min_element would return the end, which must not be
        // dereferenced.
        std::vector<Ref<Node>> props = city->Find("Props")->Children();
        std::erase_if(props, [&](const Ref<Node>& prop) { return prop->name != kind; });
        return **std::ranges::min_element(props, {},
                                          [](const Ref<Node>& prop) { return LengthSquared(prop->Position()); });
    }

    /// Rolls a car into the front of it at 15 m/s.
    PlainCar Ram(const Node& prop) {
        // Starts 2.8 m short of the prop and half a metre to the side. A prop that resisted an
        // off-centre hit would turn the car, which the test of the car's spin relies on. The car
        // stays in the scene for the caller to use or destroy.
        const PlainCar car(prop.Position() - prop.Forward() * 2.8f + prop.Right() * 0.5f);
        car.node->SetRotation(prop.Rotation());
        car.body->SetVelocity(prop.Forward() * 15.0f);
        RunFrames(8);
        return car;
    }

    // Members are built in this order and destroyed in reverse, so the assets, audio and physics
    // exist before the city is built and outlast it.
    Assets assets{BakedFolder()};
    Audio audio{SoundOutput::None};
    Physics physics;
    const CityLayout& layout = CityLayout::Get();
    const Ref<Node> city = Node::Create("City", {}, &BuildCityScenery);
};

TEST_F(CityScenery, EveryLaneIsPavedAndClear) {
    for (const auto [a, b] : layout.roadLinks) {
        // Each link is tried both ways, because the lane is to the right of the heading and so is
        // a different strip of road each way.
        for (const auto& [from, to] : {std::pair(layout.roadPoints[a], layout.roadPoints[b]),
                                       std::pair(layout.roadPoints[b], layout.roadPoints[a])}) {
            const Quat heading = LookRotation(to - from);
            const Vec3 lane = from + heading * Vec3(2.5f, 0.8f, 0);
            const auto road = physics.Raycast({lane, axis::down});
            // Must stop the test on failure, as the next step reads road->point. The ray starts
            // 0.8 m up, so the surface may be off by less than 0.25 m.
            ASSERT_TRUE(road && std::abs(road->distance - 0.8f) < 0.25f) << "no road at point " << a;
            // The ray tests the start of the lane only; this box is swept along the whole link at
            // the height of a car.
            const auto obstacle = physics.BoxCast({road->point + axis::up * 0.8f, Normalized(to - from)}, {1, 0.6f, 1},
                                                  heading, glm::distance(from, to));
            ASSERT_FALSE(obstacle) << obstacle->collider->GetNode().Path() << " is in the way at point " << a;
        }
    }
    // An empty route is how the graph says that a place cannot be reached.
    for (const Vec3 site : layout.contestSites)
        EXPECT_FALSE(Container::Get<RoadGraph>()->Route(layout.spawnPoints.front(), site).empty());
}

TEST_F(CityScenery, TheEdgeKeepsACarIn) {
    for (float degrees = 0; degrees < 360; degrees += 2) {
        const Vec3 outward = AngleAxis(degrees, axis::up) * axis::forward;
        // Casts inward from 1000 m out, so the first thing hit is the outermost one in that
        // direction.
        const auto wall = physics.Raycast({outward * 1000.0f + axis::up * 3.0f, -outward});
        ASSERT_TRUE(wall) << degrees;
        // The larger coordinate measures against a square. A hit at (300, 390) passes, while one
        // at (300, 300) fails although it is 424 m from the middle.
        EXPECT_GT(std::max(std::abs(wall->point.x), std::abs(wall->point.z)), 380) << degrees;
    }
}

TEST_F(CityScenery, PropsStandStillUntilACarGoesThroughThemUnslowed) {
    RunSeconds(1);
    for (const Ref<Rigidbody>& body : city->GetComponentsInChildren<Rigidbody>())
        ASSERT_TRUE(body->IsSleeping()) << body->GetNode().Path();

    for (const char* kind : {"LampPost", "Bin", "Fence", "Hydrant"}) {
        SCOPED_TRACE(kind);
        const Node& prop = Prop(kind);
        const PlainCar car = Ram(prop);
        EXPECT_TRUE(prop.GetComponentInChildren<KnockOverProp>()->isHitted);
        // The car came in at 15 m/s, so a prop may take less than 2.5 m/s from it and hardly turn
        // it.
        EXPECT_GT(glm::length(car.body->Velocity()), 12.5f);
        EXPECT_LT(std::abs(car.body->AngularVelocity().y), 0.5f);
        car.node->DestroyNow();
    }
    // Prop looks the fence up again, and the rammed one is still the nearest.
    EXPECT_FALSE(Prop("Fence").Find("static")->IsActive());
    EXPECT_TRUE(Prop("Fence").Find("dynamic")->IsActive());
}

TEST_F(CityScenery, ABrokenHydrantSpraysForAWhileAndIsHeldDownByACar) {
    // Held as a Ref and not a plain reference, so the last check can ask whether the node still
    // exists.
    const Ref<Node> hydrant = Prop("Hydrant");
    const Ref<Node> fountain = hydrant->Find("water/fountain");
    EXPECT_FALSE(fountain->IsActiveInHierarchy());

    const PlainCar car = Ram(*hydrant);
    EXPECT_TRUE(hydrant->Find("water/splash")->IsActiveInHierarchy());
    // Takes the car off the hydrant and stops it, so nothing stands over the water while the
    // particles are counted.
    car.body->MoveTo(layout.spawnPoints.front(), {});
    car.body->SetVelocity({});
    RunSeconds(2);
    EXPECT_GT(fountain->GetComponent<ParticleSystem>()->Particles().size(), 50u);
    // With the 2 seconds above, this makes 21 s since the car left, by which time the whole
    // hydrant must be gone.
    RunSeconds(19);
    EXPECT_FALSE(hydrant);
}

TEST_F(CityScenery, TrafficLightsTakeTurnsWithThoseAcrossThem) {
    const auto lamps = [](const TrafficLight& light) {
        std::string lit;
        // Joins the first letters of the lamps that are lit, so "ro" means red and orange
        // together.
        for (const Ref<Node>& lamp : {light.visuals->red, light.visuals->orange, light.visuals->green})
            lit += lamp->IsActive() ? lamp->name.substr(0, 1) : "";
        return lit;
    };
    const auto lights = city->GetComponentsInChildren<TrafficLight>();
    // Picks one light that is open and one that is stopped at the outset. Both must exist, since
    // the results are dereferenced unchecked.
    const TrafficLight& open = **std::ranges::find(lights, false, [](auto& light) { return light->stop; });
    const TrafficLight& across = **std::ranges::find(lights, true, [](auto& light) { return light->stop; });

    std::vector<std::string> seen;
    // 52 samples half a second apart span about 26 s. That must take in one full round and end
    // before the second round leaves "g r".
    for (int i = 0; i < 52; ++i) {
        seen.push_back(lamps(open) + " " + lamps(across));
        RunSeconds(0.5);
    }
    // Merges equal neighbours, leaving the order of the states without their lengths.
    seen.erase(std::ranges::unique(seen).begin(), seen.end());
    EXPECT_THAT(seen, ElementsAre("g r", "o ro", "r g", "ro o", "g r"));
}

} // namespace
} // namespace game
