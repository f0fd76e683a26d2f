/*
 * Runs the pizza delivery as an event state, and builds a similar game in a test component.
 * Entering the state creates a run, registers it, and opens the delivery dialog on it; leaving
 * closes that dialog. The test component joins two goals, time not up and enough deliveries, into
 * one tracker that its Update polls while the game runs. BuildGame has to come before StartGame
 * and StopGame, since both use the core it makes.
 */
#include "game/events/pizza/pizza_delivery.h"

#include "engine/base/log.h"
#include "game/events/flow/contest_kind.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/pizza/screens/pizza_delivery_dialog.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

Ref<BaseVehicleInput> GameEventPizzaDeliveryContext::GetCurrentVehicle() const {
    return currentVehicle ? currentVehicle->input : Ref<BaseVehicleInput>();
}

Ref<BaseVehicleInput> GameEventPizzaDeliveryContext::GetOpponentVehicle() const {
    const Ref<CarSettings>& car = Freeride().currentVehicle;
    return car ? car->input : Ref<BaseVehicleInput>();
}

Task<EventStateContext> GameEventPizzaDelivery::EnterState(EventStateContext) {
    const std::shared_ptr<GameEventPizzaDeliveryContext> run = ctx =
        std::make_shared<GameEventPizzaDeliveryContext>(*gameplayContext);
    // Registration is awaited before the dialog opens, because the dialog reads the current game
    // event as soon as it opens.
    co_await run->RegisterNewGame();
    UI().CloseAllDialogs();
    UI().Open<UIGameEventPizzaDeliveryDialog>(run);
    co_return run;
}

Task<EventStateContext> GameEventPizzaDelivery::ExitState(EventStateContext context) {
    UI().Close<UIGameEventPizzaDeliveryDialog>();
    co_return context;
}

void TestCoreGameBuilders::BuildGame() {
    timer = std::make_shared<TimeoutTimer>();
    // The tracked value is whether time is up, so this goal is met while the value is false. It
    // holds from the start and is lost at the timeout.
    const auto timedOut = std::make_shared<ParamTracker<bool>>(false);
    timedOut->SetTrackFunc([timer = timer] { return timer->IsTimeout(); }).SuccessThen([](bool value, bool) {
        return !value;
    });
    const auto delivered = std::make_shared<ParamTracker<int>>(0);
    // Reads the field afresh at each poll. With a target of 5, a count of 4 holds the win back and
    // 5 lets it through.
    delivered->SetTrackFunc([this] { return testDeliveredPizzas; })
        .SetTargetValue(TargetDeliveries)
        .SuccessThen([](int value, int target) { return value == target; });
    const auto goals = std::make_shared<ParameterGroupTracker>();
    goals->TrackParameter(timedOut, delivered).OnAllParametersSuccessed(Bind(this, &TestCoreGameBuilders::OnWin));
    core = GameCoreBuilder("Pizza Delivery")
               .SetTimer(timer)
               .SetPlayTime(TimeToDelivery)
               .OnTimeout(Bind(this, &TestCoreGameBuilders::OnRoundTimeout))
               .SetWinParametersChecker(goals)
               .SetWinRoundSizeOne()
               .Build();
}

void TestCoreGameBuilders::Update() {
    if (core && core->IsGameStarted)
        core->parameterGroupTracker->Track(false);
}

void TestCoreGameBuilders::StartGame() {
    core->StartGame();
    LogInfo("Start Game");
}

void TestCoreGameBuilders::StopGame() {
    core->IsGameStarted = false;
    LogInfo("Stop Game");
}

void TestCoreGameBuilders::OnRoundTimeout() {
    LogInfo("On Timeout");
}

void TestCoreGameBuilders::OnWin() {
    LogInfo("On Win Game Core");
    // Clearing the flag stops the polling in Update, so a count that stays on target does not win
    // again next frame.
    core->IsGameStarted = false;
}

namespace {

// No place in the city offers it yet.
const ContestKind kind({.type = GameplayEventType::PIZZA_DELIVERY,
                        .name = "Pizza Delivery",
                        .state = &ContestKind::StateOf<GameEventPizzaDelivery>,
                        .offered = false});

} // namespace

} // namespace game
