/*
 * Plays hopping contests and races through the game's own screens with scripted keys and clicks,
 * then checks what they leave behind in the wallet, the server requests and free ride. The fixture
 * brings each test into the city, and `Enter` takes it from there into a contest. From then on the
 * tests read the running contest from the state machine's context, which a restart replaces, so it
 * has to be fetched again after one. The waits in the scripts are matched to the countdown and to
 * the length of a round, so a change to either means changing them too.
 */
#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "engine/base/text/enum_name.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "flow/flow_test.h"
#include "game/api/wallet/currency_service.h"
#include "game/core/registry/registries.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/hopping/hopping_context.h"
#include "game/events/hopping/screens/hopping_dialogs.h"
#include "game/events/races/checkpoint/checkpoint_race.h"
#include "game/events/races/checkpoint/racing_instance.h"
#include "game/events/races/screens/race_dialogs.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"

namespace game {
namespace {

using enum GameplayEventType;

// `Car()` and `Machine()` go through `Visit()` without a null check, so they are for use only
// while the city is loaded. After `Restart()` brings the game up in the garage, only `Wallet()` is
// used.
class Contests : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in", "include first-car", "include city"});
    }

    static std::shared_ptr<GameplayContext> Visit() { return Context().TryGet<GameplayContext>(); }
    static CarSettings& Car() { return *Visit()->freeride->currentVehicle; }
    static GameEventStateMachine& Machine() { return Visit()->city->EventStateMachine(); }
    static int Wallet() { return Services::Get<CurrencyService>()->data->Money(); }

    // Return presses whatever has the focus, so the script waits for Start to be focused first.
    // What follows depends on the event: a hopping contest shows a screen with Play, a checkpoint
    // race goes straight to its countdown, and a navigation race opens with a welcome screen.
    void Enter(const std::string& event) {
        Play({"key Escape"});
        Play({"click \"" + event + "\""});
        Play({"expect-focus \"Start\"", "wait 0.5", "key Return"});
    }

    /// A round of the hopping contest, hopped in time with the bot or not at all.
    void HopRound(bool hop) {
        Play({"expect \"Start the round\"", "key Return", "wait 4.2"});
        // Both kinds of round take about as long: 33 turns of 0.3 s, or 9.9 s, after the 4.2 s
        // that let the countdown pass. A round without hops puts a 0.01 s wait where the key press
        // would be.
        for (int i = 0; i < 33; ++i)
            Play({hop ? "key \"Keypad 8\"" : "wait 0.01", "wait 0.3"});
        Play({"wait 1.5"});
    }

    /// Free ride runs as if no contest had been: time, sound and the car's gears as they were, and the car drives.
    void ExpectFreeRideWhole(const std::string& after) {
        // The dialogs and the state get half a second to settle once the speedometer is back, as
        // the checks below look only once.
        Play({"expect \"KM/H\"", "wait 0.5"});
        EXPECT_EQ(Machine().CurrentState()->Type(), FREE_RIDE) << after;
        EXPECT_EQ(Time::Scale(), 1) << after;
        EXPECT_FALSE(Audio::Get().paused) << after;
        EXPECT_FALSE(Car().myVehicleController->isForcedNeutralGearbox) << after;
        EXPECT_FALSE(Visit()->freeride->destination) << after;
        EXPECT_FALSE(UI().GetOpenedDialog<GameplayHoppingDialog>()) << after;
        EXPECT_FALSE(UI().GetOpenedDialog<RaceDialog>()) << after;
        EXPECT_FALSE(UI().GetOpenedDialog<NavigationRaceDialog>()) << after;
        // The flags above could all be right with the car still held, so it has to pick up speed.
        // W is released before the check, so that no key stays down for the next script.
        Play({"key W down", "wait 3", "key W up", "expect-car speed > 20"});
    }
};

// Abandons one contest through Restart in the pause menu and wins the next, so that money paid,
// lost or counted twice by either of them shows in the wallet.
TEST_F(Contests, AWonHoppingContestPaysWhatItsResultsShowAlsoWhenRestartedAndAfterTheGameRestarts) {
    const int before = Wallet();
    Enter("Dockside Hop-Off");
    Play({"expect-focus \"Play\"", "wait 0.5", "key Return", "expect \"Start the round\"", "key Return", "wait 6"});
    // Held to the end of the test, which keeps the first context's address from being reused and
    // makes `won != first` below a sure sign of a new run.
    const auto first = std::dynamic_pointer_cast<GameEventHoppingContext>(Machine().Context());
    ASSERT_TRUE(first);
    // Does not keep the car alive: the reference turns false when the car is destroyed, which is
    // how the test sees that the restart removed it.
    const Ref<CarSettings> firstBot = first->OpponentVehicle;
    // Down moves the focus from Resume to Restart.
    Play({"key Escape", "expect-focus \"Resume\"", "wait 0.3", "key Down", "key Return"});

    HopRound(true);
    HopRound(true);
    Play({"expect \"YOU WIN\"", "wait 1", "key Return", "expect \"WINNER\""});
    EXPECT_FALSE(firstBot) << "the restart took the first opponent away";
    // The one abort belongs to the run that was restarted; the run that was won must not add
    // another.
    EXPECT_EQ(Requests("game/event/abort").size(), 1u);
    const auto won = std::dynamic_pointer_cast<GameEventHoppingContext>(Machine().Context());
    ASSERT_TRUE(won && won != first && won->Rewards);
    const int shown = won->Rewards->Money();
    EXPECT_GE(shown, 750) << "the stake is won";
    Play({"expect \"" + std::to_string(shown) + "\""});
    // `before` was read ahead of the first entry, so this also covers the abandoned run. With 900
    // shown, the wallet must stand exactly 900 higher, with no stake lost and no reward paid
    // twice.
    EXPECT_EQ(Wallet() - before, shown);

    // The back key does not leave the results; the submit key leaves them once.
    const size_t rides = Requests(R"("type":12)").size();
    // Escape gets half a second to take effect, otherwise the results would still be up simply
    // because nothing had happened yet.
    Play({"key Escape", "wait 0.5", "expect \"WINNER\"", "key Return"});
    ExpectFreeRideWhole("the results");
    // Leaving twice would start free ride twice and add two of these requests.
    EXPECT_EQ(Requests(R"("type":12)").size(), rides + 1);

    Restart();
    Play({"expect-state Garage"});
    EXPECT_EQ(Wallet() - before, shown);
}

// Compares the order of the two cars on the screen with the order of the two panels, so it holds
// whichever side the stage gives the player.
TEST_F(Contests, EachHoppingPanelStandsOnTheSideOfItsOwnCar) {
    Enter("Dockside Hop-Off");
    Play({"expect-focus \"Play\"", "wait 0.5", "key Return", "expect \"Start the round\"", "key Return", "wait 5"});
    const auto contest = std::dynamic_pointer_cast<GameEventHoppingContext>(Machine().Context());
    const Ref<GameplayHoppingDialog> dialog = UI().GetOpenedDialog<GameplayHoppingDialog>();
    ASSERT_TRUE(contest && contest->OpponentVehicle && dialog);
    const Camera& camera = *Camera::Main();
    const auto across = [&](const CarSettings& car) { return camera.WorldToScreenPoint(car.GetNode().Position()).x; };
    // Positive when the player's car is to the right of the opponent's on the screen; the panels'
    // difference below has the same sense.
    const float cars = across(Car()) - across(*contest->OpponentVehicle);
    const float panels = dialog->playerPanel->ScreenRect().Center().x - dialog->opponentPanel->ScreenRect().Center().x;
    // With the cars almost in line, the sign of the difference would say nothing about sides.
    ASSERT_GT(std::abs(cars), 50) << "the stage shows its cars side by side";
    // The product is positive only when both differences have the same sign. Cars at 900 and 500
    // with panels at 1000 and 300 give 400 * 700, which passes; with the panels swapped it is 400
    // * -700, which fails.
    EXPECT_GT(cars * panels, 0) << "the player's car is " << (cars > 0 ? "right" : "left")
                                << " of the opponent's, and its panel is not";
}

TEST_F(Contests, LeavingAContestInAnyPhaseLeavesFreeRideWhole) {
    // Enters the contest, lets `toPhase` play on to the wanted moment and only then reads the
    // opponent. The context is let go on return, so the test itself does not keep the contest
    // alive while checking that it is gone.
    const auto hopping = [this](std::function<void()> toPhase) {
        Enter("Dockside Hop-Off");
        Play({"expect-focus \"Play\"", "wait 0.5", "key Return"});
        toPhase();
        const auto run = std::dynamic_pointer_cast<GameEventHoppingContext>(Machine().Context());
        return run ? run->OpponentVehicle : Ref<CarSettings>();
    };
    const struct {
        std::string phase;
        std::function<Ref<CarSettings>()> reach; // gives the opponent's car, if there is one
    } phases[] = {
        {"hopping countdown",
         [&] { return hopping([this] { Play({"expect \"Start the round\"", "key Return", "wait 1"}); }); }},
        {"hopping round",
         [&] { return hopping([this] { Play({"expect \"Start the round\"", "key Return", "wait 7"}); }); }},
        {"hopping end panel",
         [&] {
             // Two rounds without a hop lose the contest, which brings up its end panel.
             return hopping([this] {
                 HopRound(false);
                 HopRound(false);
                 Play({"expect \"YOU LOSE\""});
             });
         }},
        {"race countdown",
         [&] {
             Enter("Harbour Road Run");
             Play({"wait 1"});
             return Ref<CarSettings>();
         }},
        {"race",
         [&] {
             Enter("Harbour Road Run");
             // The 3.5 s outlast the countdown, so this phase is left with the car already moving.
             Play({"wait 3.5", "key W down", "wait 3", "key W up"});
             return Ref<CarSettings>();
         }},
        {"navigation welcome",
         [&] {
             Enter("Across Town");
             Play({"expect \"Start the race\"", "wait 0.5"});
             return Ref<CarSettings>();
         }},
        {"navigation race",
         [&] {
             Enter("Across Town");
             Play({"expect \"Start the race\"", "wait 0.5", "key Return", "wait 3"});
             return Ref<CarSettings>();
         }},
    };
    // The phases share one visit to the city, so whatever one of them leaves behind is also there
    // when the next contest is entered.
    for (const auto& [phase, reach] : phases) {
        const Ref<CarSettings> opponent = reach();
        // Asked before leaving, as the reference turns false by itself once the car is destroyed.
        const bool hadOpponent = static_cast<bool>(opponent);
        Play({"key Escape", "expect \"Back to the city\"", "click \"Back to the city\""});
        ExpectFreeRideWhole(phase);
        if (hadOpponent)
            EXPECT_FALSE(opponent) << phase;
    }
}

TEST_F(Contests, TheRacesOpeningSweepNeverLooksAtTheCarFromAhead) {
    Enter("Harbour Road Run");
    float mostAhead = -1000;
    // Twelve samples 0.25 s apart cover the first 3 s, while the countdown is running.
    for (int sample = 0; sample < 12; ++sample) {
        Play({"wait 0.25"});
        const Vec3 fromCar = Camera::Main()->GetNode().Position() - Car().GetNode().Position();
        // The dot product is the camera's distance along the car's heading: 6 m behind gives -6
        // and 2 m ahead gives 2, however far to the side it stands. The largest value is kept, so
        // one bad sample is enough to fail.
        mostAhead = std::max(mostAhead, glm::dot(fromCar, Car().GetNode().Forward()));
    }
    EXPECT_LT(mostAhead, 0) << "the camera stood " << mostAhead << " m ahead of the car during the countdown";
}

// Takes the car through every gate but the finish, lets the clock run out, and then crosses the
// finish. The race is thus offered two endings, and only the first may count.
TEST_F(Contests, ARaceThatRanOutOfTimeEndsOnceEvenWhenTheCarThenCrossesTheFinish) {
    Enter("Harbour Road Run");
    Play({"wait 3.5"});
    const auto race = std::dynamic_pointer_cast<GameEventCheckpointRaceContext>(Machine().Context());
    ASSERT_TRUE(race && race->RaceInstance);
    for (const Ref<CheckpointTrigger>& gate : race->RaceInstance->GetCheckpoints()) {
        // Set down 3 m before the gate and sent through it at 10 m/s, the car reaches it after
        // about 0.3 s, well within the 0.6 s wait.
        Car().TeleportAt(gate->GetNode().Position() - gate->GetNode().Forward() * 3.0f, gate->GetNode().Rotation());
        Car().carRigidbody->SetVelocity(gate->GetNode().Forward() * 10.0f);
        Play({"wait 0.6"});
    }
    // With a gate missed, crossing the finish might not end the race at all, and the checks below
    // would prove nothing.
    ASSERT_EQ(race->control.playerCurrentCheckpoint, race->GetCheckpointsCount());
    const Node& finish = race->RaceInstance->GetFinishPointTransform();
    const auto [start, heading] = race->RaceInstance->StartPose();
    Car().TeleportAt(start, heading); // far from the finish while the clock runs out
    Play({"wait 30", "expect \"OUT OF TIME\""});
    Car().TeleportAt(finish.Position() - finish.Forward() * 3.0f, finish.Rotation());
    Car().carRigidbody->SetVelocity(finish.Forward() * 10.0f);
    Play({"wait 1", "expect \"Back to the city\"", "wait 1"});
    EXPECT_FALSE(race->GetIsWin());
    // The clock and the finish line could each have sent a result, and each result could have
    // brought a reward.
    EXPECT_EQ(Requests("isPlayerWin").size(), 1u) << "one result for one race";
    EXPECT_EQ(Requests("game/event/reward").size(), 1u);
    Play({"expect \"OUT OF TIME\"", "expect-no \"WINNER\""});
}

// Runs one race from three different starting conditions and compares the times exactly. Anything
// carried over from before the start, such as speed, gear or engine state, would show as a
// difference.
TEST_F(Contests, ARaceDrivenTheSameWayTakesTheSameTimeWhateverTheCarDidBefore) {
    // Flat out from the end of the countdown: the time left 3 s in, and the time of the whole race.
    const auto race = [this] {
        Play({"wait 3.2", "key W down", "wait 3"});
        // Fetched while the race is on and kept, so that the total can still be read once the
        // results are up.
        const auto run = std::dynamic_pointer_cast<GameEventCheckpointRaceContext>(Machine().Context());
        // A fatal assertion cannot be used in a lambda that returns a value, so the test goes on
        // with zeros if there is no race.
        EXPECT_TRUE(run);
        const float left = run ? run->control.lastTime : 0;
        Play({"wait 12", "key W up", "expect \"WINNER\""});
        const float total = run ? run->control.totalTime : 0;
        Play({"wait 1", "key Return", "expect \"KM/H\""});
        return std::pair(left, total);
    };
    // Straight after arriving, with the engine not yet started.
    Enter("Harbour Road Run");
    const auto first = race();
    // Restarted at full speed.
    Enter("Harbour Road Run");
    // Restart leads to the same countdown as `Enter` does, so `race` can take over from either. W
    // is released first, as `race` presses it anew.
    Play({"wait 3.2", "key W down", "wait 4", "key W up", "key Escape", "expect-focus \"Resume\"", "wait 0.3",
          "key Down", "expect-focus \"Restart\"", "key Return"});
    const auto restarted = race();
    // After idling long enough for the engine to switch itself off.
    Play({"wait 12"});
    Enter("Harbour Road Run");
    const auto afterIdling = race();

    // No tolerance: the same input has to give the same floats, both 3 s in and at the finish.
    EXPECT_EQ(first, restarted);
    EXPECT_EQ(first, afterIdling);
    // `lastTime` runs down, so a clock that had also counted the countdown would show less left
    // here.
    EXPECT_GT(first.first, 16) << "3 s into the race, the clock has counted the race alone";
}

/// A backend that refuses every record.
class RefusingLeaderboards final : public LeaderboardService {
public:
    RefusingLeaderboards() : LeaderboardService(nullptr, nullptr) {}

    Task<> SendResult(std::string, int64_t, VIN) override {
        ++sent;
        throw Error("the backend is down");
        // Never reached, but it makes this function a coroutine, so the error travels through the
        // task. Without it the throw would leave the call itself, before there was a task to
        // await.
        co_return;
    }

    // Counted before the throw, so refused attempts are included.
    int sent = 0;
};

TEST_F(Contests, AWonRaceWhoseLeaderboardFailsStillGetsItsRewardAndResults) {
    // Registered before the race starts, so that the race's end finds this service and not the
    // usual one.
    const auto leaderboards = Services::Register<LeaderboardService>(std::make_shared<RefusingLeaderboards>());
    const int before = Wallet();
    Enter("Harbour Road Run");
    Play({"wait 3.2", "key W down", "wait 14", "key W up", "expect \"WINNER\"", "expect \"Total time: 15 sec\""});
    EXPECT_EQ(std::static_pointer_cast<RefusingLeaderboards>(leaderboards)->sent, 1);
    // The failure has to turn up in the log, though it must not stop the reward or the results.
    EXPECT_TRUE(testing_support::LogWatch::Current().TakeError("the backend is down"));
    const auto race = std::dynamic_pointer_cast<GameEventCheckpointRaceContext>(Machine().Context());
    ASSERT_TRUE(race) << EnumName(Machine().CurrentState()->Type());
    ASSERT_TRUE(race->Rewards);
    EXPECT_EQ(Wallet() - before, race->Rewards->Money());
    // The finish counts as one step more than the gates: with 5 gates the counter is 5 before the
    // finish and 6 after it.
    EXPECT_EQ(race->control.playerCurrentCheckpoint, race->GetCheckpointsCount() + 1);
    ASSERT_EQ(Requests("game/event/stop").size(), 2u); // free ride's, then the race's
    // The size check above makes index 1 valid. The quotes are escaped because the result is JSON
    // held as a string inside the request's own JSON.
    EXPECT_THAT(Requests("game/event/stop")[1], testing::HasSubstr(R"(\"isPlayerWin\":true)"));
    Services::UnRegister<LeaderboardService>();
}

} // namespace
} // namespace game
