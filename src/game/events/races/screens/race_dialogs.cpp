/*
 * Runs the two race screens, one through gates and one from marker to marker, with the widgets for
 * the closing phrase and for the pointer to a target. Each dialog works on the race context in
 * ctx: it starts the race there, copies the time and the progress to its widgets on the physics
 * step, and listens for the pause input while enabled. The gate race starts by itself after a
 * countdown, the marker race when the player submits. The endings are coroutines that wait for the
 * closing phrase; the marker race then hands in its result and opens the results screen.
 */
#include "game/events/races/screens/race_dialogs.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/freeride/screens/minimap_small.h"
#include "game/events/races/checkpoint/checkpoint_race.h"
#include "game/events/races/checkpoint/racing_instance.h"
#include "game/events/races/navigation/navigation_race.h"
#include "game/events/screens/event_hud_widgets.h"
#include "game/events/screens/event_pause_dialog.h"
#include "game/events/screens/event_result_widgets.h"
#include "game/events/screens/hud_widgets.h"
#include "game/events/screens/universal_results_dialog.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/theme/theme.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/world/cameras/freeride_camera_manager.h"
#include "game/world/props/checkpoint_target_world_ui.h"

namespace game {
namespace {

// The pause input and the back button both end up here, so an open pause screen is left as it is
// instead of stacking a second one.
void OpenPause(const std::shared_ptr<GameEventContext>& context) {
    if (UI().GetOpenedDialog<EventPauseDialog>())
        return;
    context->Freeride().SetInputStateUI();
    UI().Open<EventPauseDialog>(context);
}

/// What the speed gauge of a race reads.
struct CarSpeed final : IVehicleSpeed {
    explicit CarSpeed(Ref<CarSettings> car) : car(std::move(car)) {}
    // Reads 0 while there is no car or the car has no controller.
    float Speed() const override { return car && car->controller ? car->controller->Speed() : 0; }
    Ref<CarSettings> car;
};

} // namespace

// The task ends only when the phrase has played and one more second has passed, so a caller that
// awaits it holds back the next step of its ending until then. A part whose widget is not set is
// skipped.
Task<> EndGameEventPhrasesWidget::Init(std::string phraseOrReason, bool isWin) {
    if (imageBackground)
        imageBackground->color = (isWin ? theme::color::success : theme::color::danger).WithAlpha(0.8f);
    if (blackFrames) {
        blackFrames->Show();
        blackFrames->InitAniamtionShow();
    }
    if (animatedTextWidget) {
        animatedTextWidget->text->SetText(std::move(phraseOrReason));
        co_await animatedTextWidget->PlayAnimation();
    }
    co_await Delay(1);
}

// A point counts as on the screen only in front of the camera and inside a margin of `border` on
// each side. At 1920 by 1080 with 0.07 that is more than 134.4 pixels from the left and right and
// 75.6 from the top and bottom; a point nearer the edge already gets the arrow.
CheckpointTrackerWidget::Pointer CheckpointTrackerWidget::Place(Vec3 screen, Vec2 size, float border, float circle) {
    const bool onScreen = screen.z > 0 && screen.x > border * size.x && screen.y > border * size.y &&
                          screen.x < size.x - border * size.x && screen.y < size.y - border * size.y;
    if (onScreen)
        return {{screen.x, screen.y}, 0, true};
    const Vec2 middle{static_cast<float>(static_cast<int>(size.x) / 2),
                      static_cast<float>(static_cast<int>(size.y) / 2)};
    Vec2 towards = Vec2(screen.x, screen.y) - middle;
    // A point behind the camera projects mirrored through the middle, so the direction is turned
    // round; otherwise the arrow would send the player the opposite way.
    if (screen.z < 0)
        towards = -towards;
    const float angle = std::atan2(towards.y, towards.x);
    // The shorter side sets the radius, which keeps the arrow on the screen in landscape and
    // portrait alike. At 1920 by 1080 with 0.8 it is 432, so a target far to the right at middle
    // height puts the arrow at (1392, 540) with 0 degrees.
    const float reach = circle * std::min(size.x, size.y) / 2;
    return {middle + Vec2(std::cos(angle), std::sin(angle)) * reach, Degrees(angle), false};
}

// Works out the pointer anew each frame, since the camera moves even when the target does not.
// Without a camera or a target the pointer is hidden, which is how Stop takes it off the screen.
void CheckpointTrackerWidget::LateUpdate() {
    const bool tracking = trackedCamera && followed;
    pointerUI->SetActive(tracking);
    if (!tracking)
        return;
    const Rect pixels = trackedCamera->PixelRect();
    const Pointer pointer = Place(trackedCamera->WorldToScreenPoint(*followed), pixels.Size());
    arrowImage->SetActive(!pointer.onScreen);
    roundedImage->SetActive(pointer.onScreen);
    pointerUI->SetPosition(Vec3(pointer.position, 0));
    // The ring is kept upright; only the arrow turns.
    pointerUI->SetRotation(FromEuler({0, 0, pointer.onScreen ? 0 : pointer.degrees}));
}

// Hands itself to the context as raceDialog before the countdown begins, so the race can reach its
// screen from the start.
void RaceDialog::OnOpen(float timerSeconds) {
    ctx->raceDialog = *this;
    const Ref<CarSettings>& car = ctx->Freeride().currentVehicle;
    minimap->Init(ctx->Freeride().gameplayContext->freeride);
    speedWidget->Init(std::make_shared<CarSpeed>(car));
    if (const Ref<FreerideCameraManager>& manager = ctx->Freeride().freerideCamera)
        camera = manager->GetCamera();
    checkpointUIElement->SetActive(false);
    resultTopWidget->Hide();
    StartRoutine(Countdown(timerSeconds));
}

void RaceDialog::LateUpdate() {
    // The gate's own sign stands in the world; this keeps a mark of it on the screen, also far off.
    const Ref<RacerVehicleTracker>& tracker = ctx->tracker;
    const bool following = isRaceStarted && camera && tracker && tracker->CurrentCheckpointTargetWorldUI;
    const Vec3 screen =
        following ? camera->WorldToScreenPoint(tracker->CurrentCheckpointTargetWorldUI->GetNode().Position()) : Vec3();
    // A gate behind the camera would show its mark at a mirrored place, so depth must be positive.
    // When nothing is followed, `screen` is all zeros and is not used.
    checkpointUIElement->SetActive(following && screen.z > 0);
    if (following && screen.z > 0)
        checkpointUIElement->SetPosition(Vec3(screen.x, screen.y, 0));
}

// Holds the race back for `seconds`. The number on the screen and the wait share one token, which
// OnDialogClose cancels, so both stop together.
Task<> RaceDialog::Countdown(float seconds) {
    raceGameplayPanel->SetActive(false);
    startCountdownTimerWidget->InitTimerWithText(seconds, countdown.Token());
    co_await WithCancellation(Delay(seconds), countdown.Token());
    const std::shared_ptr<GameEventCheckpointRaceContext> race = ctx;
    race->StartRace();
    raceGameplayPanel->SetActive(true);
    race->ForcedDeactivateNeutralGearbox();
    // Set last, because LateUpdate shows the gate's mark only once this is true.
    isRaceStarted = true;
}

void RaceDialog::OnEnableDialog() {
    MainInputManager::ins->OnGameplayPause.Subscribe(Bind(this, &RaceDialog::Pause));
}

void RaceDialog::OnDisableDialog() {
    // The input manager may already be gone when the dialog is disabled, and then there is nothing
    // to unsubscribe from.
    if (MainInputManager::ins)
        MainInputManager::ins->OnGameplayPause.Unsubscribe(Bind(this, &RaceDialog::Pause));
}

void RaceDialog::FixedUpdate() {
    timerWidget->UpdateLastTime(ctx->GetRaceLastTime());
    progressWidget->UpdateProgress(ctx->GetPlayerRaceProgress());
}

void RaceDialog::Pause() {
    if (!IsClosing() && !ctx->isEnded)
        OpenPause(ctx);
}

void RaceDialog::OnPlayerEnterCheckpoint(float seconds) {
    checkpointAddTimeWidget->PlayAnimationWithTimeToAdd(seconds);
}

// The steps run one after another: the phrase plays out, then the total time, and only then does
// the result appear at the top. The race's panel and the driving controls go first, leaving the
// screen clear.
Task<> RaceDialog::ShowFinish() {
    raceGameplayPanel->SetActive(false);
    controllsPanel->SetActive(false);
    co_await endGameEventPhrasesWidget->Init("FINISHED", true);
    co_await totalEndRaceTimeWidget->Init(
        Formatters::RaceTimeFormatHoursMinutesSecondsMiliseconds(ctx->GetRaceTotalTime()));
    resultTopWidget->Init(true);
}

Task<> RaceDialog::ShowOutOfTime() {
    raceGameplayPanel->SetActive(false);
    controllsPanel->SetActive(false);
    co_await endGameEventPhrasesWidget->Init("OUT OF TIME", false);
    resultTopWidget->Init(false);
}

void NavigationRaceDialog::OnOpen() {
    // Unscaled, so the short guard in OnSubmit lasts the same real time whatever the game's time
    // scale.
    openedAt = Time::UnscaledNow();
    gameplayWindow->SetActive(false);
    welcomePanel->SetActive(true);
    minimap->Init(ctx->Freeride().gameplayContext->freeride);
    speedWidget->Init(std::make_shared<CarSpeed>(ctx->Freeride().currentVehicle));
    ctx->Freeride().SetInputStateGameplay();
}

void NavigationRaceDialog::OnEnableDialog() {
    MainInputManager::ins->OnGameplaySubmitDown.Subscribe(Bind(this, &NavigationRaceDialog::OnSubmit));
    MainInputManager::ins->OnGameplayPause.Subscribe(Bind(this, &NavigationRaceDialog::Pause));
}

void NavigationRaceDialog::OnDisableDialog() {
    if (!MainInputManager::ins)
        return;
    MainInputManager::ins->OnGameplaySubmitDown.Unsubscribe(Bind(this, &NavigationRaceDialog::OnSubmit));
    MainInputManager::ins->OnGameplayPause.Unsubscribe(Bind(this, &NavigationRaceDialog::Pause));
}

void NavigationRaceDialog::OnSubmit() {
    // The press that started the event from its place must not also start the race at once.
    if (Time::UnscaledNow() - openedAt > 0.25)
        PrepareGameToStart();
}

// Starts the race and swaps the welcome for the race's window. A second call, say from the button
// after the submit key, does nothing, as isInitialized is set by then.
void NavigationRaceDialog::PrepareGameToStart() {
    if (isInitialized || IsClosing())
        return;
    // Without a camera manager the race still starts; the tracker then has no camera and keeps its
    // pointer hidden.
    if (const Ref<FreerideCameraManager>& camera = ctx->Freeride().freerideCamera)
        checkpointTrackerWidget->Init(camera->GetCamera());
    ctx->StartGame(
        {
            .onAddScore = [self = Ref(this)](int add, int earned) { self->AddScore(add, earned); },
            .onTimeOut = Bind(this, [this] { ShowTimeOutWidget(); }),
            .onWin = Bind(this, [this] { ShowWinWidget(); }),
        },
        [self = Ref(this)](Vec3 target) { self->SetCheckpointTrackerPosition(target); });
    // The amount is 0 by default in the rules, so it is read only after StartGame.
    checkpointsWidget->Init(ctx->raceGameplay->AllCheckpointsAmount);
    welcomePanel->SetActive(false);
    gameplayWindow->SetActive(true);
    isInitialized = true;
}

void NavigationRaceDialog::Pause() {
    // Before the start there may be no rules object yet, and pausing is still allowed then; once
    // the game has ended, the ending must run undisturbed.
    if (!IsClosing() && !(ctx->raceGameplay && ctx->raceGameplay->IsGameEnded))
        OpenPause(ctx);
}

void NavigationRaceDialog::FixedUpdate() {
    if (!isInitialized)
        return;
    // Reached only after PrepareGameToStart, so raceGameplay can be used without a check. The
    // worth of the next marker drains as the player drives, so it is read again on each step.
    const NavigationRaceGameplay& race = *ctx->raceGameplay;
    timerWidget->UpdateLastTime(race.RemainingTimeInSeconds);
    checkpointsWidget->UpdatePassedCheckpoints(race.PassedCheckpointAmount());
    scorePtsWidget->SetScorePerCheckpoint(race.ScorePerCheckpoint);
}

void NavigationRaceDialog::AddScore(int scoreToAdd, int earnedScore) {
    scorePtsWidget->SetTotalScore(earnedScore);
    checkpointAddScoreWidget->PlayAnimationWithScoreToAdd(scoreToAdd, earnedScore);
}

void NavigationRaceDialog::SetCheckpointTrackerPosition(Vec3 target) {
    checkpointTrackerWidget->SetCheckpointTrackerPosition(target);
}

Task<> NavigationRaceDialog::ShowTimeOutWidget() {
    return ShowEnding("OUT OF TIME", false);
}

Task<> NavigationRaceDialog::ShowWinWidget() {
    return ShowEnding("FINISHED", true);
}

// Common to winning and running out of time; only the phrase and its colour differ.
Task<> NavigationRaceDialog::ShowEnding(std::string phrase, bool isWin) {
    controllsPanel->SetActive(false);
    checkpointTrackerWidget->Stop();
    co_await endGameEventPhrasesWidget->Init(std::move(phrase), isWin);
    // Keeps the context alive to the end of the coroutine, also after CloseAllDialogs has closed
    // this dialog.
    const std::shared_ptr<NavigationRaceContext> race = ctx;
    co_await race->EndGame();
    // Checked after the wait, since the player can leave while the result is on its way; the
    // results screen must not open then.
    if (race->isLeft)
        co_return;
    // Everything is closed before the results open, since the other way round they would be closed
    // too.
    UI().CloseAllDialogs();
    race->Freeride().SetInputStateUI();
    UI().Open<UniversalResultsDialog>(std::static_pointer_cast<IGameEventResults>(race),
                                      Bind(race.get(), &NavigationRaceContext::ExitEvent),
                                      race->EventData.Leaderboard());
}

} // namespace game
