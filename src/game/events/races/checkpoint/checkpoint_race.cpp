/*
 * Runs the checkpoint race from its start pose to the results dialog. EnterState creates the run,
 * loads the course, hooks the car's tracker to the run and opens the race dialog; from then on the
 * tracker reports checkpoints and the finish, while RunTimer counts the time down each frame.
 * Finish and timeout both lead through EndEventAndOpenResultsDialog, and isEnded lets only the
 * first of them count. ExitState gives back what the race borrowed from car and camera, and sets
 * isLeft so that work still waiting on a reply opens no dialog.
 */
#include "game/events/races/checkpoint/checkpoint_race.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "engine/physics/wheel_collider.h"
#include "game/events/flow/contest_kind.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/races/checkpoint/checkpoint_race_city_event.h"
#include "game/events/races/checkpoint/racing_instance.h"
#include "game/events/races/screens/race_dialogs.h"
#include "game/events/screens/universal_results_dialog.h"
#include "game/input/states/input_state_mashine.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/input/base_vehicle_input.h"
#include "game/vehicle/reset/vehicle_teleport_strategy.h"
#include "game/world/cameras/camera_behaviours.h"
#include "game/world/cameras/freeride_camera_manager.h"
#include "game/world/props/checkpoint_target_world_ui.h"

namespace game {
GameEventCheckpointRaceContext::GameEventCheckpointRaceContext(GameplayContext& context, CheckpointRaceCityEvent& event)
    : GameEventContext(GameplayEventType::RACE_CHECKPOINT, context),
      cityEvent(event),
      EventData(event.eventData),
      control{.lastTime = event.raceData.lastTime},
      leaderboard(std::make_shared<LeaderboardRaceWrapper>(EventData.leaderboardID, VehicleId())) {}

void GameEventCheckpointRaceContext::StartRace() {
    if (isEnded || control.isTimerRunning)
        return;
    // A fresh source is needed for each start: with the token of a canceled one, RunTimer would
    // stop at its first frame.
    timer = {};
    control.isTimerRunning = true;
    RunTimer(timer.Token());
}

Task<> GameEventCheckpointRaceContext::RunTimer(CancellationToken token) {
    while (true) {
        co_await NextFrame();
        // Checked after the wait and before the clocks move, so a canceled race loses no further
        // time.
        if (token.IsCanceled())
            break;
        // lastTime is what remains and totalTime what has been driven. A checkpoint adds to the
        // first only: with 12 seconds left and a bonus of 5 the player has 17, and the driven time
        // is unchanged.
        control.lastTime -= Time::Delta();
        control.totalTime += Time::Delta();
        if (control.lastTime <= 0) {
            control.lastTime = 0;
            // Cleared before TimeIsUp is awaited, so a car crossing the finish from now on is
            // turned away by OnFinishEnter.
            control.isTimerRunning = false;
            co_await TimeIsUp();
            co_return;
        }
    }
    control.isTimerRunning = false;
}

int GameEventCheckpointRaceContext::GetPlayerRaceProgress() const {
    // The fraction is cut off, so 99.9 percent still reads 99.
    return tracker ? static_cast<int>(tracker->GetCurrentProgressInPercents()) : 0;
}

int GameEventCheckpointRaceContext::GetCheckpointsCount() const {
    return RaceInstance ? static_cast<int>(RaceInstance->GetCheckpoints().size()) : 0;
}

Vec3 GameEventCheckpointRaceContext::GetCheckpointPosition() const {
    return tracker && tracker->CurrentCheckpointTargetWorldUI
               ? tracker->CurrentCheckpointTargetWorldUI->GetNode().Position()
               : Vec3();
}

void GameEventCheckpointRaceContext::ForcedDeactivateNeutralGearbox() const {
    if (const Ref<CarSettings>& car = Freeride().currentVehicle)
        car->ForcedDeactivateNeutralGearbox();
}

void GameEventCheckpointRaceContext::OnCheckpointEnter() {
    if (isEnded)
        return;
    control.lastTime += cityEvent->raceData.checkpointAddTime;
    ++control.playerCurrentCheckpoint;
    if (raceDialog)
        raceDialog->OnPlayerEnterCheckpoint(cityEvent->raceData.checkpointAddTime);
}

Task<> GameEventCheckpointRaceContext::OnFinishEnter() {
    // Once time is up, or the race has been won, the finish is only a place on the road.
    if (isEnded || !control.isTimerRunning)
        co_return;
    control.lastTime += cityEvent->raceData.checkpointAddTime;
    ++control.playerCurrentCheckpoint;
    // Set before the first await. While the finish is being shown, a second crossing or a timeout
    // then returns at its own isEnded check, and the result is sent once.
    isFinished = isEnded = true;
    StopRaceTimer();
    if (raceDialog)
        co_await raceDialog->ShowFinish();
    GameEventRaceCheckpointResult result;
    result.isPlayerWin = true;
    result.raceTime = control.totalTime;
    co_await EndEventAndOpenResultsDialog(result);
}

Task<> GameEventCheckpointRaceContext::TimeIsUp() {
    if (isEnded)
        co_return;
    isEnded = true;
    StopRaceTimer();
    LogInfo("Time's up!");
    if (raceDialog)
        co_await raceDialog->ShowOutOfTime();
    GameEventRaceCheckpointResult result;
    result.looseReason = "OUT OF TIME";
    result.raceTime = control.totalTime;
    co_await EndEventAndOpenResultsDialog(result);
}

// The result is taken by value because this coroutine outlasts several waits and reads it after
// them.
Task<> GameEventCheckpointRaceContext::EndEventAndOpenResultsDialog(GameEventRaceCheckpointResult result) {
    if (isLeft)
        co_return;
    // Stored before anything is sent, since GetResults takes its time from here.
    GameResult = result;
    co_await StopGameAndSendResult(static_cast<wire::CheckpointRaceResult>(result));
    Rewards = co_await TakeReward();
    // Only a win has a finishing time to rank; after a timeout raceTime is merely how long the
    // player drove.
    if (result.isPlayerWin)
        co_await leaderboard->SendRecords(result.raceTime);
    // Asked again because the player may have left during the waits above. The result and reward
    // have gone through by then, but closing dialogs and switching the input would disturb the
    // free ride.
    if (isLeft)
        co_return;
    UI().CloseAllDialogs();
    Freeride().SetInputStateUI();
    UI().Open<UniversalResultsDialog>(std::static_pointer_cast<IGameEventResults>(Share(this)),
                                      Bind(this, &GameEventCheckpointRaceContext::ExitEvent), EventData.Leaderboard());
}

void GameEventCheckpointRaceContext::AbortGameEventAndGotToFreeride() {
    StopRaceTimer();
    // With the run marked as ended, checkpoints, the finish and the timeout do nothing while it is
    // being left.
    isEnded = true;
    AbortGame();
    Log(fmt::format("Return To Freeride from {}", EnumName(EventType())));
    UI().CloseAllDialogs();
    GoToFreeride();
}

DisplayRows GameEventCheckpointRaceContext::GetResults() const {
    // Before there is a result, the running total stands in. The time is rounded to whole seconds:
    // 83.6 shows as "84 sec".
    return {{"Total time", fmt::format("{:.0f} sec", GameResult ? GameResult->raceTime : control.totalTime)}};
}

GameEventStateCheckpointRace::GameEventStateCheckpointRace(GameplayContext& context) : GameplayCtx(context) {}

Ref<CameraBehaviour> GameEventStateCheckpointRace::SweepOverStart(RacingInstance& race, CarSettings& car,
                                                                  FreerideCameraManager& camera) const {
    // From high beside the car, round behind it, down to where the chase camera takes over: never ahead of it, so
    // that the player sees the car as it will drive and the road it will take, and never its nose first.
    const auto [start, heading] = race.StartPose();
    const Vec3 ahead = heading * axis::forward;
    const Vec3 side = heading * axis::right;
    // All four points have a negative share of ahead (2, 9, 11, then 8 back), which keeps the
    // camera behind the start. The sideways share falls from 14 to 0, so the sweep ends centred
    // behind the car.
    const std::array knots{
        start - ahead * 2.0f + side * 14.0f + axis::up * 8.0f, start - ahead * 9.0f + side * 9.0f + axis::up * 5.0f,
        start - ahead * 11.0f + side * 3.0f + axis::up * 3.5f, start - ahead * 8.0f + axis::up * 3.0f};
    // The sweep is a component of the race's node, so it cannot outlive the race.
    auto& sweep = race.GetNode().AddComponent<RaceDynamicSplineCameraBehavior>();
    sweep.splineContainer = Spline(knots);
    sweep.trackingObj = car.GetNode();
    sweep.Setup(car.GetNode(), timerSeconds);
    sweep.Init(camera);
    return sweep;
}

Task<EventStateContext> GameEventStateCheckpointRace::EnterState(EventStateContext) {
    GameplayContext& gameplay = *GameplayCtx;
    FreerideContext& freeride = *gameplay.freeride;
    const Ref<CheckpointRaceCityEvent> cityEvent = gameplay.city->CurrentCityEvent().As<CheckpointRaceCityEvent>();
    // Refused before the car, the input or the camera has been touched, so nothing needs undoing.
    if (!cityEvent)
        throw Error("The race has no place of its own in the city");
    const auto run = ctx = std::make_shared<GameEventCheckpointRaceContext>(gameplay, *cityEvent);

    CarSettings& car = *freeride.currentVehicle;
    car.ForcedActivateNeutralGearbox();
    gameplay.gameContext->inputStateMachine->Change<InputStateGameplay>();

    run->Log("Spawn EventPositions ForSpawn ");
    RacingInstance& race = RacingInstance::CreateAndLoadRace(cityEvent->GetNode(), cityEvent->raceData,
                                                             cityEvent->GetNode().Position(), cityEvent->finish);
    run->RaceInstance = race;

    // The old strategy has to be read before the next one replaces it; ExitState puts it back.
    cachedVehicleTeleportStrategy = car.TeleportStrategy();
    // The car keeps the strategy, and with it this lambda. A weak pointer keeps the car from
    // holding the run alive; once the run is gone the position falls back to Vec3().
    const std::weak_ptr<GameEventCheckpointRaceContext> weak = run;
    car.SetTeleportStrategy(std::make_shared<CheckpointRaceVehicleTeleport>(race.WorldPath().knots, [weak] {
        const auto racing = weak.lock();
        return racing ? racing->GetCheckpointPosition() : Vec3();
    }));

    // The tracker stays on the car after a race, cleared by ExitState, and the next race picks it
    // up again. Both handlers are therefore set anew for this run before the race is handed over.
    RacerVehicleTracker& tracker = car.GetNode().GetOrAddComponent<RacerVehicleTracker>();
    tracker.OnCheckpointEnter = Action(Bind(run.get(), &GameEventCheckpointRaceContext::OnCheckpointEnter)).Weak();
    tracker.OnFinishEnter = Action(Bind(run.get(), [racing = run.get()] { racing->OnFinishEnter(); })).Weak();
    const Ref<Node> camera = freeride.freerideCamera ? Ref<Node>(freeride.freerideCamera->GetNode()) : Ref<Node>();
    tracker.SetRace(race, CheckpointTargetWorldUI::Create(race.GetNode(), camera));
    run->tracker = tracker;

    const auto [start, heading] = race.StartPose();
    car.TeleportAt(start, heading);
    // Wheels still spinning from the drive before would roll the car off through the countdown.
    for (const Ref<WheelCollider>& wheel : car.GetNode().GetComponentsInChildren<WheelCollider>())
        wheel->RollWithBody();
    // An engine left idle in free ride switches itself off, and cranking it again at the first press of the pedal
    // would cost that race its start. Started now, it runs by the end of the countdown whatever the car did before.
    if (car.input)
        car.input->ActiveCarEngine(true);
    run->RegisterNewGame();
    UI().CloseAllDialogs();
    freeride.destination = cityEvent->finish;
    if (freeride.freerideCamera) {
        freeride.freerideCamera->LoadSavedCamera();
        // The sweep gets the same timerSeconds as the race dialog, so both last equally long. With
        // no free ride camera there is no sweep, and the race opens without it.
        raceCamera = SweepOverStart(race, car, *freeride.freerideCamera);
    }
    UI().Open<RaceDialog>(run, timerSeconds);
    co_return run;
}

Task<EventStateContext> GameEventStateCheckpointRace::ExitState(EventStateContext) {
    // Taking the run out of ctx makes a second exit return at once, with nothing restored twice.
    const std::shared_ptr<GameEventCheckpointRaceContext> leaving = std::exchange(ctx, nullptr);
    if (!leaving)
        co_return leaving;
    // Set before anything is torn down, so that a result still being sent finds the run left when
    // it resumes.
    leaving->isLeft = true;
    leaving->StopRaceTimer();
    UI().CloseAllDialogs();
    FreerideContext& freeride = *GameplayCtx->freeride;
    if (const Ref<CarSettings>& car = freeride.currentVehicle) {
        car->SetTeleportStrategy(std::exchange(cachedVehicleTeleportStrategy, nullptr));
        // Left during the countdown, the car would otherwise stay in neutral for the rest of the ride.
        car->ForcedDeactivateNeutralGearbox();
        if (const Ref<RacerVehicleTracker> tracker = car->GetNode().GetComponent<RacerVehicleTracker>())
            tracker->Clear();
    }
    freeride.destination.reset();
    // Left during the countdown, the sweep hands the camera back to the player at once.
    if (raceCamera)
        raceCamera->Stop();
    // Comes after the sweep is stopped, because the sweep lives on this node and would be
    // destroyed before it could hand back the camera.
    if (leaving->RaceInstance)
        leaving->RaceInstance->GetNode().Destroy();
    leaving->ForgetCurrentGameEvent();
    co_return leaving;
}

namespace {

// Registers the race as a kind of contest and tells how to place it in the city. A plan with no
// checkpoint race of its own gets a default CheckpointRacePlan, and the finish is looked up from
// that plan's toSite, so raceData has to be filled first.
const ContestKind kind({.type = GameplayEventType::RACE_CHECKPOINT,
                        .name = "Race checkpoint",
                        .state = &ContestKind::StateOf<GameEventStateCheckpointRace>,
                        .place = [](Node& where, const CityEventPlan& plan) -> CityEvent& {
                            auto& race = where.AddComponent<CheckpointRaceCityEvent>();
                            race.raceData = plan.checkpointRace.value_or(CheckpointRacePlan{});
                            race.finish = ContestSite(race.raceData.toSite);
                            return race;
                        },
                        .ranksByTime = true});

} // namespace

} // namespace game
