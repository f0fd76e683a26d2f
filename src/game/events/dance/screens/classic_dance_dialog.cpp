/*
 * Plays the classic dance and shows its score. The dialog hands the run, the music and the car to
 * the widget; a start press restarts the song, begins the run and enters a loop that counts the
 * time down. Meanwhile the spawner calls `SpawnItem` on the beats, and presses, taps and items
 * reaching the end of their lane come back as hits or misses, which score only while `gameStarted`
 * is set. When the time or the music runs out, the result goes to the run and the results open.
 */
#include "game/events/dance/screens/classic_dance_dialog.h"

#include "engine/async/tween/tween.h"
#include "engine/async/waits.h"
#include "engine/base/random.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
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

void ClassicDanceWidget::Init(std::shared_ptr<GameEventShowDanceContext> context, GameEventsController&,
                              Ref<IMusicManager> music, Ref<BaseVehicleInput> vehicle) {
    ctx = std::move(context);
    musicManager = std::move(music);
    playerVehicle = std::move(vehicle);
    // Must exist before `ShowCounters` below, which reads its figures.
    game.emplace(config);
    for (const Ref<ClassicDanceItem>& item : danceClassicItems) {
        // Items read their speed and scale from their own copy of the config, so it is set before
        // any beat can send one off. `Dispose` then hides the item and marks it free.
        item->config = config;
        item->Dispose();
    }
    // A beat is reported this long before it is heard. An item passes its mark halfway through its
    // run, so the two meet when the prediction is half the run: 1 s ahead for a run of 2 s.
    spawner->Init(config.spawnDelay, config.predictionTimeSpawn, Bind(this, &ClassicDanceWidget::SpawnItem));
    percentsTextAnimation->color.a = 0;
    classicDanceIndicator->color.a = 0;
    Show();
    tapToStartButton->SetActive(true);
    ShowCounters();
}

void ClassicDanceWidget::OnEnable() {
    for (const Ref<ClassicDanceMoveButton>& button : hoppingButton)
        button->OnHop.Subscribe(Bind(this, &ClassicDanceWidget::PlayerPushButton));
}

void ClassicDanceWidget::OnDisable() {
    // A button may already be gone when the screen is being torn down.
    for (const Ref<ClassicDanceMoveButton>& button : hoppingButton)
        if (button)
            button->OnHop.Unsubscribe(Bind(this, &ClassicDanceWidget::PlayerPushButton));
}

void ClassicDanceWidget::OnStartEventAction() {
    // `cts` is filled at the very start of `StartGame`, so a second press is ignored even while
    // the song is still restarting. It is never cleared, so a widget starts one dance in its life.
    if (isGameStaring || cts)
        return;
    tapToStartButton->SetActive(false);
    StartGame();
}

Task<> ClassicDanceWidget::StartGame() {
    cts.emplace();
    // Kept in the coroutine itself, since destroying the widget cancels it. After each wait the
    // token is checked before any member is touched.
    const CancellationToken token = cts->Token();
    co_await musicManager->RestartSongAsync();
    if (token.IsCanceled())
        co_return;
    isGameStaring = true;
    co_await ctx->StartGame();
    if (token.IsCanceled())
        co_return;
    co_await DanceUpdate(token);
}

Task<> ClassicDanceWidget::DanceUpdate(CancellationToken token) {
    GameEventsController& events = ctx->EventsController();
    gameStarted = true;
    // Part of the song may have played while the run was starting. With 60 to play and 0.5 already
    // heard, 59.5 is left and the loop below makes 60 passes; from here the count goes down by one
    // a pass and is not read from the song again.
    events.timeToEndGame = events.curPlayTime - musicManager->GetCurrentPlaybackTime();
    while (events.timeToEndGame > 0 && musicManager->IsPlaying()) {
        widgetDanceView->UpdateTimeToEnd(events.TimeToEndGame());
        game->RefreshHitPercent();
        widgetDanceView->UpdatePercentHits(game->percentsOfHits);
        events.timeToEndGame -= 1;
        try {
            co_await WithCancellation(Delay(1), token);
        } catch (const OperationCanceled&) {
            // A cancelled dance leaves without a result and without touching the widget.
            co_return;
        }
    }
    // Cleared before the game is finished, so items still on their lanes and late presses can no
    // longer change the score.
    gameStarted = false;
    isGameStaring = false;
    const GameEventDanceResult result = game->Finish();
    ShowCounters();
    widgetDanceView->UpdateMultiplerCount(1); // the chain is in the score now
    co_await ctx->EndGame(result);
    if (token.IsCanceled())
        co_return;
    OpenEventResults(ctx);
}

void ClassicDanceWidget::CancelDanceUpdate() {
    if (cts)
        cts->Cancel();
}

void ClassicDanceWidget::Hop(DanceMoves move) {
    if (playerVehicle)
        playerVehicle->Hop(move);
}

void ClassicDanceWidget::SpawnItem() {
    if (!gameStarted)
        return;
    // Busy items include those still playing their closing animation, as an item is free again
    // only after `Dispose`.
    std::vector<Ref<ClassicDanceItem>> free;
    std::ranges::copy_if(danceClassicItems, std::back_inserter(free),
                         [](const Ref<ClassicDanceItem>& item) { return !item->isBusy; });
    if (free.empty())
        return;
    const Ref<ClassicDanceItem> item = Random::Shared().Pick(free);
    item->Init(Bind(this, &ClassicDanceWidget::HitInClassicMode), Bind(this, &ClassicDanceWidget::OnMissByEndPosition));
    // Added at the back, which keeps the oldest item at the front for `PlayerPushButton`.
    SpawnedButtonsArray.push_back(item);
    game->OnSpawned();
}

void ClassicDanceWidget::PlayerPushButton(DanceMoves move, bool isHop) {
    if (isHop)
        Hop(move);
    // A press with nothing on the lanes flashes the wrong colour but leaves the score and the
    // chain alone.
    if (SpawnedButtonsArray.empty())
        return IndicatorAnimation(config.indicatorColorWrong, false);
    const Ref<ClassicDanceItem> item = SpawnedButtonsArray.front();
    // The oldest item is used up by the press whether or not the move is right, so each press
    // judges one item and the next press gets the one after it.
    SpawnedButtonsArray.erase(SpawnedButtonsArray.begin());
    const int percent = item->GetPersentage();
    // The percent is 100 on the mark and falls to zero or below far from it, so a right move made
    // too early or too late also fails.
    if (percent > 0 && move == item->move) {
        IndicatorAnimation(config.indicatorColorGood, true);
        PercentsTextAnimation(percent);
        Hit(percent);
        item->PushAnimation();
    } else {
        // This only plays the animation and drops the item's miss callback; the failed press is
        // scored by the `Hit(0)` below, so it is not counted a second time at the lane's end.
        item->Miss();
        IndicatorAnimation(config.indicatorColorWrong, false);
        Hit(0);
    }
}

void ClassicDanceWidget::HitInClassicMode(int hitPercent, ClassicDanceItem& item) {
    // Tapped, it is judged now and leaves the lane, so no later press is judged against it.
    Remove(item);
    Hit(hitPercent);
}

void ClassicDanceWidget::OnMissByEndPosition(ClassicDanceItem& item) {
    Remove(item);
    Miss();
}

void ClassicDanceWidget::Remove(const ClassicDanceItem& item) {
    // Compares addresses, so exactly this item goes; nothing happens if it has already left the
    // list.
    std::erase_if(SpawnedButtonsArray, [&item](const Ref<ClassicDanceItem>& spawned) { return &*spawned == &item; });
}

void ClassicDanceWidget::Hit(int percent) {
    if (!gameStarted)
        return;
    game->Hit(percent);
    ShowCounters();
}

void ClassicDanceWidget::Miss() {
    if (!gameStarted)
        return;
    game->Miss();
    ShowCounters();
}

void ClassicDanceWidget::ShowCounters() {
    WidgetDanceView& view = *widgetDanceView;
    view.UpdateMultiplerCount(game->multiplerLevel);
    view.UpdateTemporaryScore(game->temporaryScore);
    view.UpdateScoreText(game->score);
    view.UpdateAccuracy(game->accuracy);
    view.UpdatePercentHits(game->percentsOfHits);
    view.UpdateTimeToEnd(ctx->EventsController().TimeToEndGame());
}

void ClassicDanceWidget::IndicatorAnimation(Color colour, bool) {
    // An earlier fade would go on lowering the alpha of the new colour.
    KillTweens("Indicator");
    UiImage& indicator = *classicDanceIndicator;
    indicator.color = colour;
    TweenField(indicator, indicator.color.a, 0.0f, config.colorIndicationDuration).SetId("Indicator");
}

void ClassicDanceWidget::PercentsTextAnimation(int value) {
    UiText& text = *percentsTextAnimation;
    Node& node = text.GetNode();
    // Its resting place is known once the screen has been laid out.
    if (!startPercentsTextPos)
        startPercentsTextPos = node.LocalPosition();
    // The rise runs on the node and the fade on the text, so both have to be stopped before the
    // animation starts over.
    KillTweens(node);
    KillTweens(text);
    node.SetLocalPosition(*startPercentsTextPos);
    text.color = Color(1, 1, 1, 0);
    text.SetText(fmt::format("{}%", value));
    const float duration = config.textPercentsShowDuration;
    TweenField(text, text.color.a, 1.0f, duration);
    // Rises along y while fading in, from 20 to 127 for a resting y of 20, then fades out at the
    // top. The whole takes twice the duration.
    TweenLocalPosition(node, 1, startPercentsTextPos->y + 107, duration).OnComplete(Bind(this, [this, duration] {
        UiText& shown = *percentsTextAnimation;
        TweenField(shown, shown.color.a, 0.0f, duration);
    }));
}

void GameplayClassicDanceDialog::OnOpen() {
    classicDanceWidget->Init(ctx, ctx->EventsController(), ManagerLocator::Get<IMusicManager>(),
                             ctx->GetPlayerVehicle());
}

void GameplayClassicDanceDialog::OnEnableDialog() {
    MainInputManager::ins->OnHopButtonPressed.Subscribe(Bind(this, &GameplayClassicDanceDialog::PressHopButton));
    MainInputManager::ins->OnGameplaySubmitDown.Subscribe(
        Bind(&*classicDanceWidget, &ClassicDanceWidget::OnStartEventAction));
}

void GameplayClassicDanceDialog::OnDisableDialog() {
    // The input manager may be gone before this screen when everything shuts down.
    if (!MainInputManager::ins)
        return;
    MainInputManager::ins->OnHopButtonPressed.Unsubscribe(Bind(this, &GameplayClassicDanceDialog::PressHopButton));
    if (classicDanceWidget)
        MainInputManager::ins->OnGameplaySubmitDown.Unsubscribe(
            Bind(&*classicDanceWidget, &ClassicDanceWidget::OnStartEventAction));
}

void GameplayClassicDanceDialog::PressHopButton(DanceMoves move) {
    for (const Ref<ClassicDanceMoveButton>& button : classicDanceWidget->hoppingButton)
        if (button->move == move)
            return button->PressButton(false);
}

void GameplayClassicDanceDialog::Pause() {
    // Pressing back again must not stack a second pause dialog or open one over a closing screen.
    if (IsClosing() || UI().GetOpenedDialog<EventPauseDialog>())
        return;
    ctx->Freeride().SetInputStateUI();
    UI().Open<EventPauseDialog>(std::static_pointer_cast<GameEventContext>(ctx));
}

} // namespace game
