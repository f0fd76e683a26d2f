/*
 * Drives the city's event states, event zones and bots in a running game, with a signed-in player
 * whose car is already in the city. The helpers look up the current visit on each call, and
 * PlaceEvent adds a contest that the tests can drive into. Checks read the game's own objects
 * together with the requests that reached the server. Steps that depend on physics or on late
 * answers need frames to run before they are checked.
 */
#include "engine/base/text/enum_name.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "flow/flow_test.h"
#include "game/core/registry/registries.h"
#include "game/events/bots/bots_controller.h"
#include "game/events/city/city_game_events_holder.h"
#include "game/events/freeride/game_event_state_freeride.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/input/states/input_state_mashine.h"
#include "game/vehicle/car/car_settings.h"

#include <thread>

namespace game {
namespace {

using enum GameplayEventType;

class CityEvents : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in", "include first-car", "include city"});
    }

    // This and the two helpers below work only during a visit to the city, because Car and Machine
    // use its result unchecked.
    static std::shared_ptr<GameplayContext> Visit() { return Context().TryGet<GameplayContext>(); }
    static CarSettings& Car() { return *Visit()->freeride->currentVehicle; }
    static GameEventStateMachine& Machine() { return Visit()->city->EventStateMachine(); }

    /// A place of the city with a hopping contest, whose zone is a box twelve metres across.
    CityEventTrigger& PlaceEvent(Vec3 position) {
        CityGameEventsHolder& holder = *Visit()->freeride->GameEventsHolder();
        Node& place = holder.GetNode().AddChild("Hop spot", position);
        auto& event = place.AddComponent<CityEvent>();
        event.eventData = {.gameplayEventType = HOPPING, .title = "Hop contest", .description = "Jump the highest."};
        // The box is centred 2 above the place and is 4 high, so it reaches from the ground up to
        // 4.
        place.AddComponent<BoxCollider>(Vec3(12, 4, 12), Vec3(0, 2, 0)).SetTrigger(true);
        auto& trigger = place.AddComponent<CityEventTrigger>();
        trigger.event = event;
        trigger.cityPresenterView = place.AddChild("Marker");
        // The holder is initialized only when the event, its collider and its marker are complete.
        Await(holder.Initialize(Visit()));
        return trigger;
    }

    /// Something that is not the player's car, rolled through the place.
    void RollDebris(Vec3 through) {
        Node& crate = Node::Create("Crate");
        crate.SetPosition(through + Vec3(-8, 1, 0));
        crate.AddComponent<SphereCollider>();
        auto& body = crate.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        // At 8 metres a second for 2 seconds the crate goes from -8 to about +8, right through a
        // zone that reaches 6 to either side. Without gravity it stays 1 above the ground, inside
        // the box.
        body.SetVelocity(axis::right * 8.0f);
        Play({"wait 2"});
        crate.Destroy();
    }
};

TEST_F(CityEvents, OnlyTheKindsThatExistCanBeStartedAndFreeRideRunsOnAfterARefusal) {
    const struct {
        GameplayEventType type;
        std::string_view error;
    } refused[] = {
        {RACE_RING, "out of range"},
        {OBSOLETE, "out of range"},
        {PIZZA_DELIVERY, "out of range"},
    };
    const std::shared_ptr<IGameEventState> freeRide = Machine().CurrentState();
    ASSERT_EQ(freeRide->Type(), FREE_RIDE);
    for (const auto& [type, error] : refused) {
        EXPECT_THAT([&] { Await(Machine().ChangeState(type)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(std::string(error))))
            << EnumName(type);
    }
    // A refusal must leave the very same state object in place, and must not have told the server
    // that the ride stopped.
    EXPECT_EQ(Machine().CurrentState(), freeRide);
    EXPECT_TRUE(Requests("game/event/stop").empty());

    // Free ride is the current state, so asking to leave a different one changes nothing and
    // returns false.
    EXPECT_FALSE(Await(Machine().TryExitState<GameEventStateNone>()));
    EXPECT_EQ(Await(Machine().ChangeState<GameEventStateFreeride>()), freeRide);
    // One start belongs to the ride that began with the visit, the other to the restart just made.
    // The restart also ends the first ride, whose stop is given time to arrive below.
    EXPECT_EQ(Requests("game/event/start").size(), 2u);
    Play({"wait 1"});
    ASSERT_EQ(Requests("game/event/stop").size(), 1u);
    EXPECT_THAT(Requests("game/event/stop")[0], testing::HasSubstr(R"("data":"{}")"));
}

TEST_F(CityEvents, AStopThatIsAnsweredLateLeavesTheNewRidesEventsOnTheMap) {
    // At 200 metres the car is far outside the zone, so it cannot hide the marker by standing in
    // it.
    const CityEventTrigger& trigger = PlaceEvent(Car().GetNode().Position() + Vec3(200, 0, 0));
    Spoil([](const std::string& request) {
        if (request.find("game/event/stop") != request.npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
        return std::optional<std::string>();
    });
    // Free ride is left for another event, which is left again at once, while the first stop is still out. The
    // frames run here without waiting for the server, as they do in the game.
    EXPECT_TRUE(Machine().ChangeState(NONE).IsDone());
    const auto again = Machine().ChangeState<GameEventStateFreeride>();
    // The limit on frames keeps a change that never finishes from hanging the test; the assertion
    // after the loop then fails.
    for (int frame = 0; frame < 600 && !again.IsDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Application::Get().RunFrame(Time::step);
    }
    ASSERT_TRUE(again.IsDone());
    EXPECT_TRUE(trigger.cityPresenterView->IsActive());
    // Now the late stop is answered. The marker is checked before and after, since cleaning up the
    // old ride must not hide what the new one shows.
    Play({"wait 1"});
    ASSERT_EQ(Requests("game/event/stop").size(), 1u);
    EXPECT_EQ(Machine().CurrentState()->Type(), FREE_RIDE);
    EXPECT_TRUE(trigger.cityPresenterView->IsActive());

    Await(Visit()->freeride->ExitFreerideGameMode());
    EXPECT_FALSE(trigger.cityPresenterView->IsActive());
}

TEST_F(CityEvents, AZoneOffersItsEventOnceForEachStayOfThePlayersOwnCar) {
    const Vec3 start = Car().GetNode().Position();
    const Vec3 place = start + Vec3(0, 0, 60);
    const CityEventTrigger& trigger = PlaceEvent(place);
    const Quat heading = Car().GetNode().Rotation();

    Play({"key Escape", "click \"Hop spot\"", "expect \"Hop contest\"", "expect \"Jump the highest.\""});
    // Choosing the place on the map moves the car there and keeps its heading. The dot product of
    // two equal unit quaternions is 1.
    EXPECT_NEAR(glm::distance(Car().GetNode().Position(), place), 0, 1);
    EXPECT_NEAR(glm::dot(Car().GetNode().Rotation(), heading), 1, 1e-3f);
    EXPECT_FALSE(trigger.cityPresenterView->IsActive());
    EXPECT_TRUE(Context().inputStateMachine->IsIn<InputStateUI>());

    Play({"click \"Drive on\"", "expect \"KM/H\""});
    EXPECT_TRUE(Context().inputStateMachine->IsIn<InputStateGameplay>());
    // The car is still standing in the zone, so the crate's passage must neither end its stay nor
    // begin another.
    RollDebris(place);
    Play({"expect-no \"Hop contest\""});

    // Going back 60 metres ends the stay, which brings the marker back and lets the next arrival
    // open the offer again.
    Car().TeleportAt(start, heading);
    Play({"wait 1"});
    EXPECT_TRUE(trigger.cityPresenterView->IsActive());
    Car().TeleportAt(place, heading);
    Play({"expect \"Hop contest\""});
}

TEST_F(CityEvents, TheBotsControllerKnowsWhichBotsHaveACarInTheCity) {
    BotsController& bots = *Container::Get<BotsController>();
    const std::shared_ptr<Bot> first = bots.GetRandomBotInfo();
    const std::shared_ptr<Bot> second = bots.GetRandomBotInfo();
    ASSERT_NE(first, second);
    EXPECT_FALSE(bots.IsSpawned(*first));

    const Vec3 ahead = Car().GetNode().Position() + Vec3(0, 0, 30);
    Await(first->SpawnVehicle(ahead, {}));
    Await(second->SpawnVehicle(ahead + Vec3(0, 0, 15), {}));
    EXPECT_TRUE(bots.IsSpawned(*first));
    EXPECT_TRUE(bots.IsSpawned(*second));

    first->DestroyVehicle(true);
    EXPECT_FALSE(bots.IsSpawned(*first));
    // Keeps hold of the second bot's first car, which the bot itself is about to let go.
    const Ref<CarSettings> left = second->Vehicle;
    second->DestroyVehicleSilent();
    // The silent way leaves the controller's record in place, unlike DestroyVehicle(true) above.
    EXPECT_TRUE(bots.IsSpawned(*second));
    Await(second->SpawnVehicle(ahead, {}));
    bots.DestroyLastSpawnedBots();
    EXPECT_FALSE(bots.IsSpawned(*second));
    // The cars are looked at after some frames have run; by then both the replaced car and the
    // newer one must be gone.
    Play({"wait 0.5"});
    EXPECT_FALSE(left);
    EXPECT_FALSE(second->Vehicle);
}

} // namespace
} // namespace game
