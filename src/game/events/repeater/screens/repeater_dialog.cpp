/*
 * Runs a game of waves: after a countdown the bot shows its moves, then the player's buttons
 * appear and each answer is judged against a clock. StartNewWave starts BotShowing, which ends by
 * opening the player's turn; PlayerPushButton then restarts the clock, starts the next wave or
 * loses the game, and Update loses it when the clock runs out. `showing` gives each wave's routine
 * a token, through which it is called off. Both ways of losing meet in GameOver.
 */
#include "game/events/repeater/screens/repeater_dialog.h"

#include "engine/async/tween/tween.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/events/dance/screens/dance_move_buttons.h"
#include "game/events/freeride/freeride_context.h"
#include "game/events/screens/event_pause_dialog.h"
#include "game/events/screens/event_results.h"
#include "game/input/hub/main_input_manager.h"
#include "game/vehicle/input/base_vehicle_input.h"

namespace game {

void GameplayRepeaterDialog::OnOpen() {
    // Either car may be missing, so each hop tests its reference first.
    playerCar = ctx->GetCurrentVehicle();
    botCar = ctx->OpponentVehicle;
    isGameEnded = false;
    for (const Ref<RepeatorModeMoveButton>& button : moveButtons)
        button->dialog = *this;
    timerPanel->alpha = 0;
    StartCountDownText->GetNode().SetActive(false);
    ScreenMessageText->GetNode().SetLocalScale(Vec3(0));
    StartNewWave();
}

void GameplayRepeaterDialog::OnEnableDialog() {
    MainInputManager::ins->OnHopButtonPressed.Subscribe(Bind(this, &GameplayRepeaterDialog::PressHopButton));
}

void GameplayRepeaterDialog::OnDisableDialog() {
    // The input manager may be gone before the dialog is. The binding names the same object and
    // method as the subscription.
    if (MainInputManager::ins)
        MainInputManager::ins->OnHopButtonPressed.Unsubscribe(Bind(this, &GameplayRepeaterDialog::PressHopButton));
}

void GameplayRepeaterDialog::Update() {
    const float step = Time::Delta();
    // Counted before the clock is looked at, so the countdown and the bot's showing add to the
    // play time too. GameOver puts the sum into the result.
    if (!ctx->Game.IsGameFinished)
        totalPlayTime += step;
    if (!isTimerRunning)
        return;
    timeToEndMove -= step;
    timerText->SetText(GetTimeToEndMoveText());
    // TimeOut stops the clock, so the next frame returns above and does not time out again.
    if (timeToEndMove <= 0)
        TimeOut();
}

void GameplayRepeaterDialog::UpdateView() {
    const RepeaterGame& game = ctx->Game;
    waveText->SetText(std::to_string(game.CurrentWave));
    movesText->SetText(fmt::format("{}/{}", game.currentMove, game.botsMoves.size()));
}

void GameplayRepeaterDialog::StartNewWave() {
    // Comes first, because the countdown's wave number, the bot's showing and the counters are all
    // read from the game.
    ctx->Game.StartNewWave(Random::Shared());
    RestBotPictures();
    HidePlayerButtonsPanel();
    StartRoutine(BotShowing(showing.Begin()));
    UpdateView();
}

Task<> GameplayRepeaterDialog::BotShowing(CancellationToken token) {
    // No clock runs while the bot shows. The player's turn starts it afresh with the full time.
    StopMoveTimer();
    try {
        co_await RoundStartCountdownView(token);
        // A copy, because the loop waits a second after each move and the game's own list could be
        // replaced meanwhile. With three moves the buttons appear after 2.9 s of countdown and 3 s
        // of showing.
        const std::vector<DanceMoves> moves = ctx->Game.botsMoves;
        for (const DanceMoves move : moves) {
            BotButtonsShowAndPushAnimation(move);
            if (botCar)
                botCar->Hop(move);
            co_await WithCancellation(Delay(1), token);
        }
    } catch (const OperationCanceled&) {
        // A countdown cut short never reaches its own last line, which hides the text.
        StartCountDownText->GetNode().SetActive(false);
        co_return; // a new wave, the end of the game, or the screen has gone
    }
    ShowPlayerButtonsPanel();
    StartMoveTimer();
}

Task<> GameplayRepeaterDialog::RoundStartCountdownView(CancellationToken token) {
    UiText& text = *StartCountDownText;
    text.GetNode().SetActive(true);
    text.SetText("");
    // Half a second of blank text, then four texts of 0.6 s each: 0.5 + 4 * 0.6 = 2.9 s in all.
    co_await WithCancellation(Delay(0.5), token);
    for (const std::string shown :
         {fmt::format("WAVE {}", ctx->Game.CurrentWave), std::string("3"), std::string("2"), std::string("1")}) {
        text.SetText(shown);
        co_await WithCancellation(Delay(0.6), token);
    }
    text.SetText("GO!");
    text.GetNode().SetActive(false);
}

void GameplayRepeaterDialog::PlayerPushButton(DanceMoves danceMove, bool isHop) {
    // The car hops whatever the verdict turns out to be, even for a move that is ignored.
    if (isHop && playerCar)
        playerCar->Hop(danceMove);
    switch (ctx->Game.Judge(danceMove)) {
    case RepeaterGame::Verdict::Ignored: return;
    case RepeaterGame::Verdict::Wrong:
        // The clock stops at once, or it could run out during the second that the message is given
        // before GameOver.
        StopMoveTimer();
        showing.Cancel();
        AnimatedScreenMessage("WRONG MOVE", wrongColor);
        HidePlayerButtonsPanel();
        CallAfter(1, Bind(this, [this] { GameOver(); }));
        return;
    case RepeaterGame::Verdict::Correct:
        AnimatedScreenMessage(std::string(Random::Shared().Pick(phrasesCorrect)), correctColor);
        UpdateView();
        // Seconds left over are not carried on: a move made with 7 s to go is followed by a full
        // 10 s again.
        StartMoveTimer();
        return;
    case RepeaterGame::Verdict::WaveComplete:
        AnimatedScreenMessage(std::string(Random::Shared().Pick(phrasesCorrect)), correctColor);
        // The clock is left to BotShowing, which stops it and starts it again after the showing.
        StartNewWave();
        return;
    }
}

void GameplayRepeaterDialog::PressHopButton(DanceMoves move) {
    // A hop from the input manager is passed to the on-screen button of the same move. A move that
    // has no button is dropped.
    const auto button =
        std::ranges::find(moveButtons, move, [](const Ref<RepeatorModeMoveButton>& b) { return b->move; });
    if (button != moveButtons.end())
        (*button)->PressButton(false);
}

void GameplayRepeaterDialog::Pause() {
    // Pressing pause again must not stack a second pause dialog, and a closing screen opens none.
    if (IsClosing() || UI().GetOpenedDialog<EventPauseDialog>())
        return;
    ctx->Freeride().SetInputStateUI();
    UI().Open<EventPauseDialog>(std::static_pointer_cast<GameEventContext>(ctx));
}

void GameplayRepeaterDialog::StartMoveTimer() {
    isTimerRunning = true;
    timeToEndMove = moveTime;
    timerPanel->alpha = 1;
    timerText->SetText(GetTimeToEndMoveText());
}

void GameplayRepeaterDialog::StopMoveTimer() {
    isTimerRunning = false;
    timerPanel->alpha = 0;
}

void GameplayRepeaterDialog::TimeOut() {
    StopMoveTimer();
    showing.Cancel();
    ctx->Game.IsGameFinished = true;
    AnimatedScreenMessage("TIME OUT!", wrongColor);
    HidePlayerButtonsPanel();
    GameOver();
}

Task<> GameplayRepeaterDialog::GameOver() {
    // The flag is set before the first wait, so a second call returns at once, whichever way the
    // game was lost.
    if (std::exchange(isGameEnded, true))
        co_return;
    LogInfo("Game over");
    showing.Cancel();
    StopMoveTimer();
    RepeaterGame& game = ctx->Game;
    game.StopGame();
    // Its own reference keeps the context alive through the wait, even if the dialog goes.
    const std::shared_ptr<GameEventRepeaterContext> run = ctx;
    co_await run->EndGame(game.Result(totalPlayTime));
    // The screen went while the game was being ended, so no results are opened.
    if (IsDestroyed())
        co_return;
    OpenEventResults(run);
}

void GameplayRepeaterDialog::AnimatedScreenMessage(std::string text, Color colour) {
    // A message still pulsing would fight the new one over the scale. The two loops take 0.5 s up
    // and 0.5 s back to zero, so the text vanishes by itself after a second.
    KillTweens("ScreenMessage");
    UiText& message = *ScreenMessageText;
    message.color = colour;
    message.GetNode().SetLocalScale(Vec3(0));
    TweenScale(message.GetNode(), Vec3(1), 0.5f).SetLoops(2, LoopType::Yoyo).SetId("ScreenMessage");
    message.SetText(std::move(text));
}

void GameplayRepeaterDialog::HidePlayerButtonsPanel() {
    playerButtons->alpha = 0;
    // Alpha only hides the panel. Without these two the unseen buttons would still take presses
    // and block the pointer.
    playerButtons->interactable = false;
    playerButtons->blocksPointer = false;
}

void GameplayRepeaterDialog::ShowPlayerButtonsPanel() {
    playerButtons->alpha = 1;
    playerButtons->interactable = true;
    playerButtons->blocksPointer = true;
}

void GameplayRepeaterDialog::BotButtonsShowAndPushAnimation(DanceMoves move) {
    const auto picture = std::ranges::find(hopButtons, move, &HopButton::Move);
    if (picture == hopButtons.end())
        return;
    Node& node = *picture->buttonUIGroup;
    KillTweens(node);
    // Put to rest first, because the pulse returns to the scale it starts from. A picture caught
    // at 0.9 would otherwise come back to 0.9 and not to 0.8.
    node.SetLocalScale(Vec3(botPictureRest));
    TweenScale(node, Vec3(1), 0.5f).SetLoops(2, LoopType::Yoyo);
}

void GameplayRepeaterDialog::RestBotPictures() {
    for (const HopButton& picture : hopButtons) {
        KillTweens(*picture.buttonUIGroup);
        picture.buttonUIGroup->SetLocalScale(Vec3(botPictureRest));
    }
}

std::string GameplayRepeaterDialog::GetTimeToEndMoveText() const {
    return MoveTimeText(timeToEndMove);
}

std::string GameplayRepeaterDialog::MoveTimeText(float seconds) {
    // Fractions are cut off, not rounded: 9.98 gives "0:09", 75.5 gives "1:15", and the last
    // second reads "0:00". The clock can end a frame's step below zero, which the lower bound
    // hides.
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

} // namespace game
