/*
 * Sets up a hopping contest in the city, plays the opponent's part and clears everything away
 * again. Entering the state builds the run's context, puts the player's car on its mark, spawns
 * the bot's car, starts its hopping loop, registers the game and opens the contest's screen. That
 * screen then plays the rounds and hands the outcome to EndGame. Entering waits several times and
 * may be overtaken by an exit, so a counter of entries and exits tells a resumed entry whether it
 * is still the current one.
 */
#include "game/events/hopping/hopping_context.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/events/bots/bots_controller.h"
#include "game/events/flow/contest_kind.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/hopping/hopping_city_event.h"
#include "game/events/hopping/screens/hopping_dialogs.h"
#include "game/events/screens/event_pause_dialog.h"
#include "game/events/screens/universal_results_dialog.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/vehicle/car/vehicle_magnetic_position_holder.h"
#include "game/vehicle/suspension/vehicle_suspension.h"
#include "game/world/bots/bot.h"
#include "game/world/cameras/camera_behaviours.h"

namespace game {
namespace {

/// Back to the ride height, whatever pose a contest left the car in.
void SettleSuspension(CarSettings& car) {
    if (!car.suspension)
        return;
    for (const Ref<BaseSuspensionController>& controller : car.suspension->suspensions) {
        controller->CancelLiftUpProcess();
        controller->BlowAction();
    }
}

} // namespace

// Members are initialised in the order of their declaration, so EventData has to stay declared
// before the leaderboard, which is built from its id.
GameEventHoppingContext::GameEventHoppingContext(GameplayContext& context, HoppingCityEvent& event)
    : GameEventContext(GameplayEventType::HOPPING, context),
      cityEvent(event),
      EventData(event.eventData),
      leaderboard(std::make_shared<LeaderboardBaseWrapper>(EventData.leaderboardID, VehicleId())) {}

// The flag that lets the results be shown is set last. If one of the waits throws, it stays false
// and the results stay closed.
Task<> GameEventHoppingContext::EndGame(GameEventHoppingResult result) {
    GameResult = result;
    // The board takes a win only from a run that the server has judged, so the run stops first.
    co_await StopGameAndSendResult(static_cast<wire::HoppingResult>(result));
    if (result.playerWin)
        co_await leaderboard->SendRecords(1);
    Rewards = co_await TakeReward();
    isEnded = true;
}

// Moves the cars without turning them, and passes over a car that is missing.
void GameEventHoppingContext::SetupNewRoundResetPlayerAndOpponentPositions() const {
    if (OpponentVehicle)
        OpponentVehicle->GetNode().SetPosition(cityEvent->OpponentVehiclePosition().Position());
    if (const Ref<CarSettings>& car = Freeride().currentVehicle)
        car->GetNode().SetPosition(cityEvent->PlayerVehiclePosition().Position());
}

void GameEventHoppingContext::AbortGameEventAndGotToFreeride() {
    AbortGame();
    GoToFreeride();
}

// The two jump rows read zero until the contest's screen has copied the player's totals into the
// game, which it does when the contest is decided.
DisplayRows GameEventHoppingContext::GetResults() const {
    return {{"Rounds", std::to_string(Game->Rounds)},
            {"Jumps", std::to_string(Game->TotalJumpsCount)},
            {"Highest jump", std::to_string(Game->HighestJumpDistance)}};
}

BotHoppingController::BotHoppingController(std::shared_ptr<const IHoppingGame> game, CarSettings& car)
    : hoppingGame(std::move(game)), vehicle(car) {}

Task<> BotHoppingController::Loop() {
    while (ShouldRun()) {
        // The round's clock also stands at zero before the first round and during each countdown,
        // so the bot keeps still then as well. Waiting a physics step keeps this loop from
        // spinning.
        if (!hoppingGame->IsGameStated() || hoppingGame->IsRoundFinished()) {
            co_await NextPhysicsStep();
            continue;
        }
        co_await Delay(hopInterval);
        // The contest may have been left during the wait, and the car taken away with it.
        if (!ShouldRun())
            break;
        for (const Ref<BaseSuspensionController>& controller : vehicle->suspension->FrontSuspension())
            controller->Hop();
        co_await NextPhysicsStep();
    }
}

GameEventStateHopping::GameEventStateHopping(GameplayContext& context) : GameplayCtx(context) {}

Task<EventStateContext> GameEventStateHopping::EnterState(EventStateContext) {
    // The first entry gets 1; an exit during one of its waits makes the counter 2, and the entry
    // sees the difference when it resumes.
    const int entry = ++entries;
    GameplayContext& gameplay = *GameplayCtx;
    FreerideContext& freeride = *gameplay.freeride;
    const Ref<HoppingCityEvent> cityEvent = gameplay.city->CurrentCityEvent().As<HoppingCityEvent>();
    if (!cityEvent)
        throw Error("The hopping contest has no place of its own in the city");
    // The local copy keeps this entry on its own run even if a later entry replaces the member.
    const auto run = ctx = std::make_shared<GameEventHoppingContext>(gameplay, *cityEvent);

    if (cityEvent->cameraBehaviour && freeride.freerideCamera) {
        cityEvent->cameraBehaviour->Init(*freeride.freerideCamera);
        cityEvent->cameraBehaviour->CameraUpdate();
    }
    cityEvent->ShowEnvironment();

    CarSettings& car = *freeride.currentVehicle;
    const Node& playerMark = cityEvent->PlayerVehiclePosition();
    // The car has to be on its mark before the holder starts, since the holder is given that same
    // position.
    car.TeleportAt(playerMark.Position(), playerMark.Rotation());
    playerVehiclePositionHolder = std::make_shared<VehicleMagneticPositionHolder>(car, playerMark.Position());
    playerVehiclePositionHolder->StartMagnetize();

    const std::shared_ptr<Bot> bot =
        co_await SpawnBot(cityEvent->PrepareData.Bot, cityEvent->OpponentVehiclePosition().Position(),
                          cityEvent->OpponentVehiclePosition().Rotation());
    if (entry != entries) { // left while the opponent's car was being built
        bot->DestroyVehicle(true);
        co_return run;
    }
    // Stored before the next wait, so that an exit during the registration finds the car and the
    // loop and clears them. That is why the second check below has nothing to destroy, unlike the
    // first.
    currentBot = bot;
    run->OpponentVehicle = bot->Vehicle;
    botHoppingController = std::make_shared<BotHoppingController>(run->Game, *bot->Vehicle);
    // The loop idles for now: the game counts as started once the dialog opens, and a round runs
    // only after its countdown.
    botHoppingController->Loop();

    co_await run->RegisterNewGame();
    if (entry != entries)
        co_return run;
    UI().CloseAllDialogs();
    UI().Open<GameplayHoppingDialog>(run);
    freeride.SetInputStateGameplay();
    Signals::GameEvents.OnCurrentGameEventState.Raise(GameplayEventType::HOPPING);
    co_return run;
}

Task<std::shared_ptr<Bot>> GameEventStateHopping::SpawnBot(std::shared_ptr<Bot> bot, Vec3 position, Quat rotation) {
    // With no opponent chosen beforehand a random one takes the place.
    if (!bot)
        bot = Container::Get<BotsController>()->GetRandomBotInfo();
    co_await bot->SpawnVehicle(position, rotation);
    BotHeadLightTurOnTrigger(*bot, GameplayCtx->city->skyType);
    Container::Get<BotsController>()->SetActiveBot(*bot);
    // The bot has no car to hold until the spawn has completed.
    botVehiclePositionHolder = std::make_shared<VehicleMagneticPositionHolder>(*bot->Vehicle, position);
    botVehiclePositionHolder->StartMagnetize();
    co_return bot;
}

Task<EventStateContext> GameEventStateHopping::ExitState(EventStateContext) {
    // Marks an entry that is still waiting as out of date, before anything is taken down.
    ++entries;
    const std::shared_ptr<GameEventHoppingContext> leaving = ctx;
    UI().Close<EventPauseDialog>();
    UI().Close<GameplayHoppingDialog>();
    if (leaving && leaving->cityEvent) {
        leaving->cityEvent->HideEnvironment();
        if (leaving->cityEvent->cameraBehaviour)
            leaving->cityEvent->cameraBehaviour->Stop();
    }
    // Each member is emptied before its object is stopped, so a second exit finds nothing left to
    // stop.
    if (const auto bot = std::exchange(botHoppingController, nullptr))
        bot->Stop();
    for (auto* holder : {&playerVehiclePositionHolder, &botVehiclePositionHolder})
        if (const auto held = std::exchange(*holder, nullptr))
            held->StopMagnetize();
    // The holders have let go by now, so they no longer act on the car while its suspension
    // settles.
    if (const Ref<CarSettings>& car = GameplayCtx->freeride->currentVehicle)
        SettleSuspension(*car);
    if (const auto bot = std::exchange(currentBot, nullptr))
        bot->DestroyVehicle(true);
    if (leaving)
        leaving->ForgetCurrentGameEvent();
    co_return leaving;
}

namespace {

// Ties the contest's type to its state and to the component that marks its place in the city. The
// plan is not needed for placing it.
const ContestKind kind({.type = GameplayEventType::HOPPING,
                        .name = "Hopping",
                        .state = &ContestKind::StateOf<GameEventStateHopping>,
                        .place = [](Node& where, const CityEventPlan&) -> CityEvent& {
                            return where.AddComponent<HoppingCityEvent>();
                        }});

} // namespace

} // namespace game
