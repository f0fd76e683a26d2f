/*
 * Plays the show dance: the submit input or the start button restarts the song, beats put out
 * targets, taps and misses feed the score, and a clock loop ends the game and opens the results.
 * The targets animate themselves and report back through one-shot callbacks, while the widget
 * keeps the score in ShowDanceGame. Its IsGameStarting flag gates spawning and scoring, and the
 * cancellation source both stops the waits and marks that a dance has been started. The dialog
 * connects the submit input and the pause to the widget.
 */
#include "game/events/dance/screens/show_dance_dialog.h"

#include "engine/async/tween/tween.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/ui_group.h"
#include "game/core/registry/registries.h"
#include "game/events/dance/musical_items_spawn_manager.h"
#include "game/events/dance/screens/dance_move_buttons.h"
#include "game/events/dance/screens/widget_dance_view.h"
#include "game/events/flow/game_events_controller.h"
#include "game/events/freeride/freeride_context.h"
#include "game/events/screens/event_pause_dialog.h"
#include "game/events/screens/event_results.h"
#include "game/input/hub/main_input_manager.h"
#include "game/vehicle/input/base_vehicle_input.h"

namespace game {

// Starts a target's life: it grows from nothing to full size, then Shrink takes it back to
// nothing. Tweens left from its previous use are killed first, so that their completion cannot end
// the new run.
void ShowDanceItem::Init(HitAction onHit, MissAction onMiss) {
    KillTweens(TweenId());
    OnHitCallback = std::move(onHit);
    OnMissByEndPositionCallback = std::move(onMiss);
    isBusy = true;
    canvasGroup->blocksPointer = true;
    canvasGroup->alpha = 1;
    GetNode().SetLocalScale(Vec3(0));
    TweenScale(GetNode(), Vec3(showDanceConfig.spawnItemMaxScale), showDanceConfig.animationShowItemDuration)
        .SetId(TweenId())
        .OnComplete(Bind(this, &ShowDanceItem::Shrink));
}

// Uses the same tween id as the growth, so a tap stops whichever of the two is running.
void ShowDanceItem::Shrink() {
    TweenScale(GetNode(), Vec3(0), showDanceConfig.animationHideItemToMissDuration)
        .SetId(TweenId())
        .OnComplete(Bind(this, &ShowDanceItem::MissByEndPosition));
}

int ShowDanceItem::Precision() const {
    // With a full scale of 2, a tap at scale 1.5 gives 1.5 * 100 / 2 = 75. Fractions are cut, and
    // the full scale must not be 0.
    return static_cast<int>(GetNode().LocalScale().x * 100 / showDanceConfig.spawnItemMaxScale);
}

void ShowDanceItem::OnPointerClick(const PointerEvent&) {
    Tap();
}

void ShowDanceItem::Tap() {
    if (!isBusy)
        return;
    // The callback is emptied before it is called, so a second tap while the target vanishes, when
    // isBusy is still true, scores nothing.
    if (const HitAction hit = std::exchange(OnHitCallback, {}))
        hit(Precision(), *this);
    // Comes after the precision is read, since this animation changes the scale it is read from.
    PushAnimation();
}

void ShowDanceItem::PushAnimation() {
    // Stops the shrinking, whose completion would report a miss for a target already hit.
    KillTweens(TweenId());
    OnMissByEndPositionCallback = {};
    canvasGroup->blocksPointer = false;
    TweenField(*canvasGroup, canvasGroup->alpha, 0.0f, showDanceConfig.animationPushOnItemDuration).SetId(TweenId());
    // The target stays busy until the animation ends, so SpawnItem cannot reuse it while it fades.
    TweenScale(GetNode(), Vec3(showDanceConfig.spawnItemPushAnimationScale),
               showDanceConfig.animationPushOnItemDuration)
        .SetId(TweenId())
        .OnComplete(Bind(this, [this] { isBusy = false; }));
}

void ShowDanceItem::MissByEndPosition() {
    OnHitCallback = {};
    canvasGroup->blocksPointer = false;
    if (const MissAction missed = std::exchange(OnMissByEndPositionCallback, {}))
        missed(*this);
    // Freed only after the report, so the target cannot be handed out again while the miss is
    // being handled.
    isBusy = false;
}

std::string ShowDanceItem::TweenId() const {
    // The address tells live targets apart, so KillTweens stops only this one's tweens.
    return fmt::format("ShowDanceItem{}", static_cast<const void*>(this));
}

void ShowDanceWidget::Init(std::shared_ptr<GameEventShowDanceContext> context, GameEventsController& events,
                           Ref<IMusicManager> music, Ref<BaseVehicleInput> vehicle) {
    ctx = std::move(context);
    curPlayTime = events.curPlayTime;
    musicManager = std::move(music);
    playerVehicle = std::move(vehicle);
    ShowDanceGame = {};
    for (const Ref<ShowDanceItem>& item : danceShowItems) {
        item->showDanceConfig = showDanceConfig;
        // Targets stay invisible and untouchable until a beat picks them.
        item->canvasGroup->alpha = 0;
        item->canvasGroup->blocksPointer = false;
    }
    spawner->Init(showDanceConfig.spawnDelay, showDanceConfig.predictionTimeSpawn,
                  Bind(this, &ShowDanceWidget::SpawnItem));
    Show();
    ActivateTapToStartLayout();
    UpdateGameUI();
}

void ShowDanceWidget::OnEnable() {
    for (const Ref<HoppingButton>& button : hoppingButton)
        button->OnHop.Subscribe(Bind(this, &ShowDanceWidget::Hop));
}

void ShowDanceWidget::OnDisable() {
    // A button may already be gone when the widget is disabled.
    for (const Ref<HoppingButton>& button : hoppingButton)
        if (button)
            button->OnHop.Unsubscribe(Bind(this, &ShowDanceWidget::Hop));
}

void ShowDanceWidget::ActivateTapToStartLayout() {
    tapToStartButton->SetActive(true);
}

void ShowDanceWidget::OnStartDanceAction() {
    // The source is set from the first start, which also covers the waits before the game runs. It
    // is not cleared afterwards, so a widget runs one dance.
    if (ShowDanceGame.IsGameStarting || cancellationTokenSource)
        return;
    tapToStartButton->SetActive(false);
    StartDanceAsync();
}

Task<> ShowDanceWidget::StartDanceAsync() {
    cancellationTokenSource.emplace();
    // The coroutine keeps its own token, so after each wait it can check for cancellation before
    // it touches the widget.
    const CancellationToken token = cancellationTokenSource->Token();
    // The clock is taken from the playback position, so a song already 20 seconds in would cut a
    // dance of 45 seconds to 25.
    co_await musicManager->RestartSongAsync();
    if (token.IsCanceled())
        co_return;
    ShowDanceGame.Start();
    co_await StartGame(token);
}

Task<> ShowDanceWidget::StartGame(CancellationToken token) {
    co_await ctx->StartGame();
    // Left while the session was being opened.
    if (token.IsCanceled())
        co_return;
    co_await DanceUpdate(token);
}

Task<> ShowDanceWidget::DanceUpdate(CancellationToken token) {
    ShowDanceGame.IsGameStarting = true;
    CalculateTimeToEndGame();
    // The condition tests the time from the previous pass. With 45 seconds chosen and 45.5 played,
    // a pass sets -0.5, shows zero, waits once more and then ends. A song that stops playing ends
    // the dance as well.
    while (ShowDanceGame.TimeToEndGame >= 0 && musicManager->IsPlaying()) {
        CalculateTimeToEndGame();
        widgetDanceView->UpdateTimeToEnd(ShowDanceGame.TimeToEndGameText());
        try {
            co_await WithCancellation(Delay(1), token);
        } catch (const OperationCanceled&) {
            LogInfo("DanceUpdate was canceled");
            co_return;
        }
    }
    // Closes the game to further spawns and hits and banks the open chain, so it must come before
    // Result is read.
    ShowDanceGame.FinishGame();
    UpdateGameUI();
    // The chain is in the score now.
    widgetDanceView->UpdateTemporaryScore(0);
    widgetDanceView->UpdateMultiplerCount(1);
    co_await ctx->EndGame(ShowDanceGame.Result());
    // No results are opened if the screen was left while the event was ending.
    if (token.IsCanceled())
        co_return;
    OpenEventResults(ctx);
}

void ShowDanceWidget::OnSubmit() {
    if (!cancellationTokenSource)
        return OnStartDanceAction();
    // Targets that cannot be tapped rank as -1. With a tappable one at 0.4, another at 0.9 and a
    // vanishing one at 1.2, the one at 0.9 is chosen.
    const auto shown = std::ranges::max_element(danceShowItems, {}, [](const Ref<ShowDanceItem>& item) {
        return item->canvasGroup->blocksPointer ? item->GetNode().LocalScale().x : -1.0f;
    });
    // If no target can be tapped, the search still returns the first one, so it has to be checked
    // again.
    if (shown != danceShowItems.end() && (*shown)->canvasGroup->blocksPointer)
        (*shown)->Tap();
}

void ShowDanceWidget::CancelDanceUpdate() {
    if (cancellationTokenSource)
        cancellationTokenSource->Cancel();
}

void ShowDanceWidget::Hop(DanceMoves move) {
    if (playerVehicle)
        playerVehicle->Hop(move);
}

void ShowDanceWidget::SpawnItem() {
    if (!ShowDanceGame.IsGameStarting)
        return;
    // A beat that finds every target busy is skipped and not counted, so it does not lower the
    // player's percentages.
    std::vector<Ref<ShowDanceItem>> free;
    std::ranges::copy_if(danceShowItems, std::back_inserter(free),
                         [](const Ref<ShowDanceItem>& item) { return !item->isBusy; });
    if (free.empty())
        return;
    Random::Shared().Pick(free)->Init(Bind(this, &ShowDanceWidget::OnHitAction),
                                      Bind(this, &ShowDanceWidget::OnMissAction));
    ShowDanceGame.OnAddTargetToHit();
    UpdateGameUI();
}

void ShowDanceWidget::OnHitAction(int percent, ShowDanceItem&) {
    // Targets still on the screen when the dance ends can report later; those reports must not
    // change the final score.
    if (!ShowDanceGame.IsGameStarting)
        return;
    ShowDanceGame.AddHit(percent);
    UpdateGameUI();
}

void ShowDanceWidget::OnMissAction(ShowDanceItem&) {
    if (!ShowDanceGame.IsGameStarting)
        return;
    ShowDanceGame.OnMiss();
    UpdateGameUI();
}

void ShowDanceWidget::CalculateTimeToEndGame() {
    // Drops below 0 once the chosen time is over, which is what ends the loop in DanceUpdate.
    ShowDanceGame.TimeToEndGame = curPlayTime - musicManager->GetCurrentPlaybackTime();
}

void ShowDanceWidget::UpdateGameUI() {
    WidgetDanceView& view = *widgetDanceView;
    view.UpdateMultiplerCount(ShowDanceGame.CurrentMultiplyFactor);
    view.UpdateTemporaryScore(ShowDanceGame.CurrentTemporaryScore);
    view.UpdateScoreText(ShowDanceGame.Score);
    view.UpdateTimeToEnd(ShowDanceGame.TimeToEndGameText());
    view.UpdatePercentHits(static_cast<float>(ShowDanceGame.HitPercentage));
    view.UpdateAccuracy(static_cast<float>(ShowDanceGame.CurrentAccuracyPercent));
}

void GameplayShowDanceDialog::OnOpen() {
    showDanceWidget->Init(ctx, ctx->EventsController(), ManagerLocator::Get<IMusicManager>(), ctx->GetPlayerVehicle());
}

void GameplayShowDanceDialog::OnEnableDialog() {
    MainInputManager::ins->OnGameplaySubmitDown.Subscribe(Bind(&*showDanceWidget, &ShowDanceWidget::OnSubmit));
}

void GameplayShowDanceDialog::OnDisableDialog() {
    // Either the input manager or the widget may be gone first when the game shuts down.
    if (MainInputManager::ins && showDanceWidget)
        MainInputManager::ins->OnGameplaySubmitDown.Unsubscribe(Bind(&*showDanceWidget, &ShowDanceWidget::OnSubmit));
}

void GameplayShowDanceDialog::Pause() {
    // Keeps a repeated press from stacking a second pause dialog.
    if (IsClosing() || UI().GetOpenedDialog<EventPauseDialog>())
        return;
    ctx->Freeride().SetInputStateUI();
    UI().Open<EventPauseDialog>(std::static_pointer_cast<GameEventContext>(ctx));
}

} // namespace game
