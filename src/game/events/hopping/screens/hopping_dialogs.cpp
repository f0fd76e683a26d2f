/*
 * Carries the player through a hopping contest, from the bet to the results. The bet dialog
 * gathers a stake and an opponent and hands both to the city event, which starts the contest. The
 * gameplay dialog then runs each round as one routine: countdown, measuring every frame, result,
 * and a check for a winner. Without a winner the start button comes back for the next round; with
 * one, the result goes to the server, and the final results open once both the server has answered
 * and the player has asked for them.
 */
#include "game/events/hopping/screens/hopping_dialogs.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/api/wallet/currency_service.h"
#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/events/bots/bots_controller.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/freeride/screens/gameplay_control_dialog.h"
#include "game/events/screens/event_hud_widgets.h"
#include "game/events/screens/event_pause_dialog.h"
#include "game/events/screens/event_result_widgets.h"
#include "game/events/screens/universal_results_dialog.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/not_enough_dialog.h"
#include "game/ui/widgets/player_panels.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/bots/bot.h"

namespace game {
namespace {

constexpr Color winColor = Color::Rgb(0x58cf94);
constexpr Color loseColor = Color::Rgb(0xf0665c);
constexpr Color drawColor = colors::white;

} // namespace

void HoppingBetDialog::OnOpen(Ref<HoppingCityEvent> event) {
    if (!event)
        throw Error("Current City Event is not of Type {0}. Current Type is: {1}", "HoppingCityEvent", "none");
    if (event->Type() != GameplayEventType::HOPPING)
        throw Error("Current City Event has wrong Type of {0}, must be {1}", EnumName(event->Type()), "HOPPING");
    cityEvent = event;
    currencyWidget->Init(ctx->gameContext.Lock());
    SelectRandomOpponent();
    // The range is set before the value, so that the starting stake of half the maximum falls
    // inside it.
    betSlider->SetRange(0, wire::hoppingMaxBet);
    betSlider->SetValue(wire::hoppingMaxBet * 0.5f);
    // Called directly, so that the stake and its label are filled in without relying on the slider
    // to report the change.
    OnChangeBet(betSlider->Value());
    if (ctx->player && ctx->player->profile)
        profileWidget->Init(*ctx->player->profile, {});
}

void HoppingBetDialog::SelectRandomOpponent() {
    PrepareData.Bot = Container::Get<BotsController>()->GetRandomBotInfo();
    opponentProfileWidget->Init(PrepareData.Bot->Profile, {});
}

void HoppingBetDialog::OnChangeBet(float) {
    // The stake is read from the slider and loses its fraction: 12.7 becomes 12.
    PrepareData.Bet = static_cast<int>(betSlider->Value());
    currentBet->SetText(Formatters::FormatMoney(PrepareData.Bet));
}

void HoppingBetDialog::PlayHopping() {
    // A second press while the dialog closes would start the contest twice.
    if (IsClosing())
        return;
    const int bet = PrepareData.Bet;
    if (!Services::Get<CurrencyService>()->CanBuyWithMoney(bet)) {
        UI().Open<NotEnoughDialog>(NotEnoughDialog::money);
        Signals::General.OnNotEnoughCurrency.Raise(NotEnoughDialog::money, bet);
        return;
    }
    CityContext& city = *ctx->city;
    // The event takes its own copy of the stake and opponent, so they outlive this dialog. It
    // calls the function before returning, which is why holding the city by reference is enough.
    cityEvent->StartEvent(PrepareData, [&city](CityEvent& event) { city.StartEvent(event); });
    Close();
}

void HoppingBetDialog::BackButtonActions() {
    if (IsClosing())
        return;
    Close();
    UI().Open<GameplayControlDialog>(ctx->freeride);
    ctx->freeride->SetInputStateGameplay();
}

void RoundResultsPanel::UpdateView(const HoppingRoundResult& result) {
    roundNumber->SetText(Formatters::RoundCount(result.roundNumber));
    const auto side = [](bool won, bool lost) {
        return won ? std::pair(winColor, "WIN") : lost ? std::pair(loseColor, "LOSE") : std::pair(drawColor, "DRAW");
    };
    // The same rule serves both sides with the flags swapped: at 150 to 120 the player reads WIN
    // and the opponent LOSE. At equal heights both flags are false and both sides read DRAW.
    const auto [playerColor, playerWord] = side(result.IsPlayerWin(), result.IsOpponentWin());
    const auto [opponentColor, opponentWord] = side(result.IsOpponentWin(), result.IsPlayerWin());
    hoppingResultPlayer->Init(result.playerResult, playerColor, playerWord);
    hoppingResultOpponent->Init(result.opponentResult, opponentColor, opponentWord);
    // The fade starts from the current alpha, so it has to be zero first.
    uiGroup->alpha = 0;
    TweenValue(
        *uiGroup, [this] { return uiGroup->alpha; }, [this](float alpha) { uiGroup->alpha = alpha; }, 1.0f, duration);
}

// Needs the player's car to be there, with its suspension, since the watcher reads it at once. The
// opponent's car may be missing, and everything later that uses its watcher checks for that.
void GameplayHoppingDialog::OnOpen() {
    Game = ctx->Game;
    playerVehicle.emplace(*ctx->Freeride().currentVehicle);
    if (ctx->OpponentVehicle)
        opponentVehicle.emplace(*ctx->OpponentVehicle);
    const HoppingPrepareData& prepared = ctx->cityEvent->PrepareData;
    if (const auto& profile = ctx->context->player->profile)
        playerNameText->SetText(profile->nick);
    if (prepared.Bot)
        opponentNameText->SetText(prepared.Bot->Profile.nick);
    UpdateRoundText();
    ResetHoppingSliders();
    // From here on the start button is heeded and the bot's loop sees a started game, though it
    // still waits for a round.
    Game->StartGame(prepared.Bet);
    ShowTapToStartPanel();
}

void GameplayHoppingDialog::OnEnableDialog() {
    MainInputManager::ins->OnGameplaySubmitDown.Subscribe(Bind(this, &GameplayHoppingDialog::OnStartButtonPressed));
    MainInputManager::ins->OnGameplayPause.Subscribe(Bind(this, &GameplayHoppingDialog::Pause));
}

void GameplayHoppingDialog::OnDisableDialog() {
    // The input manager may be gone before the dialog is, and then there is nothing to unsubscribe
    // from.
    if (!MainInputManager::ins)
        return;
    MainInputManager::ins->OnGameplaySubmitDown.Unsubscribe(Bind(this, &GameplayHoppingDialog::OnStartButtonPressed));
    MainInputManager::ins->OnGameplayPause.Unsubscribe(Bind(this, &GameplayHoppingDialog::Pause));
}

void GameplayHoppingDialog::OnDialogClose() {
    // A contest that is left, restarted or decided measures nothing more, and its countdown starts no round.
    countdown.Cancel();
    StopRoutines();
}

void GameplayHoppingDialog::StandPanelsByTheirCars() {
    // Where the stage's camera puts each car differs from place to place, and a panel on the wrong side reads as
    // the other car's.
    const Ref<Camera> camera = Camera::Main();
    const Ref<CarSettings> player = ctx->Freeride().currentVehicle;
    const Ref<CarSettings> opponent = ctx->OpponentVehicle;
    if (!camera || !player || !opponent)
        return;
    const bool playerOnRight = camera->WorldToScreenPoint(player->GetNode().Position()).x >
                               camera->WorldToScreenPoint(opponent->GetNode().Position()).x;
    // Nothing moves when the panels already match the cars. With the player's car at x 1200, the
    // opponent's at 600 and the player's panel on the left, the two sides differ and the panels
    // trade places.
    if (playerOnRight == (playerPanel->AnchorMin().x > opponentPanel->AnchorMin().x))
        return;
    // The two sides are mirror images, so trading their places puts each panel where the other stood.
    UiRect& first = *playerPanel;
    UiRect& second = *opponentPanel;
    // The first panel's placement is copied out before it is overwritten, since the second panel
    // needs it afterwards.
    const Vec2 anchorMin = first.AnchorMin(), anchorMax = first.AnchorMax(), pivot = first.Pivot(),
               position = first.AnchoredPosition();
    first.SetAnchors(second.AnchorMin(), second.AnchorMax());
    first.SetPivot(second.Pivot());
    first.SetAnchoredPosition(second.AnchoredPosition());
    second.SetAnchors(anchorMin, anchorMax);
    second.SetPivot(pivot);
    second.SetAnchoredPosition(position);
}

void GameplayHoppingDialog::OnStartButtonPressed() {
    // The round flag is set from the countdown until the result is in, so pressing again cannot
    // start a second routine over the first. Once the contest is decided, the game no longer
    // counts as started.
    if (IsClosing() || !Game->IsGameStated() || Game->IsRoundStarted)
        return;
    StartRoutine(StartNextRound());
}

void GameplayHoppingDialog::Pause() {
    // Pressing pause again does not stack a second pause dialog.
    if (IsClosing() || UI().GetOpenedDialog<EventPauseDialog>())
        return;
    ctx->Freeride().SetInputStateUI();
    UI().Open<EventPauseDialog>(std::static_pointer_cast<GameEventContext>(ctx));
}

void GameplayHoppingDialog::ShowTapToStartPanel() {
    startRoundButton->SetActive(true);
    helpPanelView->SetActive(true);
    layoutGameplay->SetActive(false);
    joystickView->SetActive(false);
}

void GameplayHoppingDialog::UpdateRoundText() {
    nextRoundText->SetText(Game->Rounds == 0 ? "" : Formatters::RoundCount(Game->Rounds));
}

std::string GameplayHoppingDialog::GetTimeToEndRound(float seconds) {
    // Whole seconds, cut and not rounded: 65.9 reads 1:05 and 9.98 reads 0:09.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{0}:{1:02}", whole / 60, whole % 60);
}

void GameplayHoppingDialog::UpdateRoundView() {
    // Every frame of a round comes here: text is formatted only when what it shows has changed.
    if (const int seconds = static_cast<int>(Game->TimeToEndRound); seconds != shownSeconds) {
        shownSeconds = seconds;
        timeToEndGameText->SetText(GetTimeToEndRound(Game->TimeToEndRound));
    }
    const auto show = [](const HoppingVehicleWatcher& watcher, ShownSide& shown, UiImage& bar, UiText& height,
                         UiText& jumps) {
        // Above the maximum height the bar stays full while the number goes on rising.
        bar.fillAmount = std::clamp(watcher.FixedMaxDistance() / maxHeight, 0.0f, 1.0f);
        // The exchange stores the new height and returns the old one, so comparison and update are
        // one step. Going from 40 to 53 writes the text once; further frames at 53 write nothing.
        if (std::exchange(shown.height, watcher.fixedMaxDistance) != watcher.fixedMaxDistance)
            height.SetText(std::to_string(watcher.fixedMaxDistance));
        if (std::exchange(shown.jumps, watcher.JumpsCountPerRound) != watcher.JumpsCountPerRound)
            jumps.SetText(fmt::format("JUMPS: {0}", watcher.JumpsCountPerRound));
    };
    if (playerVehicle)
        show(*playerVehicle, shownPlayer, *playerHeightSlider, *playerHeightText, *playerJumpsCountText);
    if (opponentVehicle)
        show(*opponentVehicle, shownOpponent, *opponentHeightSlider, *opponentHeightText, *opponentJumpsCountText);
}

void GameplayHoppingDialog::ResetHoppingSliders() {
    for (const Ref<UiImage>& bar : {playerHeightSlider, opponentHeightSlider})
        bar->fillAmount = 0;
    for (const Ref<UiText>& height : {playerHeightText, opponentHeightText})
        height->SetText("0");
    for (const Ref<UiText>& jumps : {playerJumpsCountText, opponentJumpsCountText})
        jumps->SetText("JUMPS: 0");
    // The remembered values go with the labels. If 53 were kept from the last round, reaching 53
    // again would count as unchanged and leave the old text standing.
    shownPlayer = shownOpponent = {};
}

Task<> GameplayHoppingDialog::StartNextRound() {
    helpPanelView->SetActive(false);
    startRoundButton->SetActive(false);
    // Set before the first wait, so that a start press during the countdown is ignored.
    Game->IsRoundStarted = true;
    // The number goes up before the round's label is written, so the first round shows as 1.
    Game->NextRound();
    resultsWindow->SetActive(false);
    ctx->SetupNewRoundResetPlayerAndOpponentPositions();

    // Watching clears the last round's heights now, but measuring begins in the loop after the
    // countdown, so the cars taking their pose does not count.
    playerVehicle->StartHoppingWatching();
    CallAfter(0.1f, Bind(this, [this] { playerVehicle->PlayAnimationHoppingPose(); }));
    if (opponentVehicle) {
        opponentVehicle->StartHoppingWatching();
        CallAfter(0.1f, Bind(this, [this] { opponentVehicle->PlayAnimationHoppingPose(); }));
    }
    layoutGameplay->SetActive(true);
    ResetHoppingSliders();
    UpdateRoundText();
    timeToEndGameText->SetText(GetTimeToEndRound(roundSeconds));
    // Matches the label just written, so the first frame rewrites it only if the whole second has
    // changed: a ten-second round goes from 0:10 to 0:09 right away.
    shownSeconds = static_cast<int>(roundSeconds);

    co_await RoundStartCountdownView();
    // The countdown returns normally even when cancelled, so this check is what keeps a closed
    // dialog from starting the round.
    if (countdown.IsCanceled())
        co_return;
    joystickView->SetActive(true);
    // A clock above zero is also the bot's signal to begin hopping.
    Game->StartRound(roundSeconds);

    // Bot first, then the player, then the view, then the clock, so that the last frame measured is the one that
    // decides.
    while (!Game->IsRoundFinished()) {
        co_await NextFrame();
        if (opponentVehicle)
            opponentVehicle->Update();
        playerVehicle->Update();
        UpdateRoundView();
        if (Game->CountDown(Time::Delta()))
            break;
    }
    co_await StopRound();
}

Task<> GameplayHoppingDialog::RoundStartCountdownView() {
    // A countdown still running is cancelled before its source is replaced; afterwards nothing
    // here could reach it. The fresh source also clears an earlier cancellation, which would
    // otherwise end the new round at once.
    countdown.Cancel();
    countdown = {};
    const CancellationToken token = countdown.Token();
    try {
        co_await countdownWidget->InitCountdown(token);
        LogInfo("GO!");
    } catch (const OperationCanceled&) {
        LogInfo("Animation canceled");
    }
}

Task<> GameplayHoppingDialog::StopRound() {
    // An opponent without a car scores 0, so any height above zero wins the round for the player.
    const HoppingRoundResult result{Game->Rounds, playerVehicle->fixedMaxDistance,
                                    opponentVehicle ? opponentVehicle->fixedMaxDistance : 0};
    Game->IsRoundStarted = false;
    // The wins are recounted here, and the check for a winner further down depends on them.
    Game->AddRoundResult(result);
    joystickView->SetActive(false);
    resultsWindow->SetActive(true);
    UpdateResults();
    if (opponentVehicle)
        opponentVehicle->StopHoppingWatching();
    playerVehicle->StopHoppingWatching();
    // With a winner, the wait covers the whole ending and the start button stays hidden.
    if (!co_await CheckGameWinCondition())
        startRoundButton->SetActive(true);
}

void GameplayHoppingDialog::UpdateResults() {
    const auto rows = resultsContent->Children();
    // Rows already shown are kept: with two rows and three results, only the third is created.
    // Each child counts as a row, so the content must hold nothing else.
    for (size_t i = rows.size(); i < Game->Results.size(); ++i)
        resultTemplate.Create(*resultsContent).UpdateView(Game->Results[i]);
}

Task<bool> GameplayHoppingDialog::CheckGameWinCondition() {
    // At 1 to 1 the contest goes on, however many draws came between; at 2 to 1 it ends.
    if (!Game->IsPlayerWin() && !Game->IsOpponentWin())
        co_return false;
    co_await EndState(Game->IsPlayerWin());
    co_return true;
}

Task<> GameplayHoppingDialog::EndState(bool isWin) {
    // Stopped first, which ends the bot's loop and makes further start presses do nothing while
    // the server is asked.
    Game->StopGame();
    nextRoundText->SetText("");
    resultsWindow->SetActive(false);
    startRoundButton->SetActive(false);
    gameEndWidget->Init(isWin, Bind(this, &GameplayHoppingDialog::OpenUniversalResultsDialog));
    // The totals cover all rounds and come from the player's car alone. They have to be in the
    // game before the results screen reads its rows.
    Game->SetJumpsStatictics(playerVehicle->TotalJumpsCount, playerVehicle->HighestJumpDistance);
    // The local copy keeps the run alive through the wait, even if the dialog lets go of it.
    const std::shared_ptr<GameEventHoppingContext> run = ctx;
    co_await run->EndGame(GameEventHoppingResult(isWin, Game->Rounds, Game->BetMoneyAmount));
    // The player asked for the results before they were ready, so they open now.
    if (resultsWanted)
        OpenUniversalResultsDialog();
}

// Reached from the end widget and again from EndState, whichever comes last. The closing check
// keeps the results from opening twice.
void GameplayHoppingDialog::OpenUniversalResultsDialog() {
    if (IsClosing())
        return;
    // Until the server has answered, the results would have no reward and the win could still be lost.
    if (!ctx->isEnded) {
        resultsWanted = true;
        return;
    }
    // Everything after the close uses this copy and not the dialog's own member.
    const std::shared_ptr<GameEventHoppingContext> run = ctx;
    Close();
    run->Freeride().SetInputStateUI();
    UI().Open<UniversalResultsDialog>(std::static_pointer_cast<IGameEventResults>(run),
                                      Bind(run.get(), &GameEventHoppingContext::ExitEvent),
                                      run->EventData.Leaderboard());
}

} // namespace game
