#pragma once

#include "engine/async/cancellation.h"
#include "game/events/hopping/hopping_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

class CityEventTrigger;
class CountdownTopDownAnimationWidget;
class CurrencyPanel;
class GameplayContext;
class HoppingGameEndWidget;
class HoppingResultsViewWidget;
class UIProfileView;

/// Before a hopping contest: an opponent drawn at random, and the stake, from nothing to the most the contest
/// allows. Playing needs as much money as the stake; the server settles it when the contest ends.
class HoppingBetDialog final : public BaseDialogWithContext<GameplayContext> {
public:
    void OnOpen(Ref<HoppingCityEvent> event);
    void BackButtonActions() override;

    void SelectRandomOpponent();
    void OnChangeBet(float value);
    void PlayHopping();

    Ref<UiText> currentBet;
    Ref<Slider> betSlider;
    Ref<UIProfileView> profileWidget;
    Ref<UIProfileView> opponentProfileWidget;
    Ref<CurrencyPanel> currencyWidget;
    HoppingPrepareData PrepareData;

private:
    Ref<HoppingCityEvent> cityEvent;
};

/// One row of the rounds so far: the round, and each car's height with whether it won.
class RoundResultsPanel final : public UIBaseElement {
public:
    static void Layout(RoundResultsPanel& row);

    void UpdateView(const HoppingRoundResult& result);

    Ref<UiText> roundNumber;
    Ref<HoppingResultsViewWidget> hoppingResultPlayer;
    Ref<HoppingResultsViewWidget> hoppingResultOpponent;
    Ref<UiGroup> uiGroup;
    float duration = 0.35f;
};

/// The contest: a round starts on the player's word, both cars are measured every frame for ten seconds, and the
/// first to two rounds wins. The results follow once the server has answered.
class GameplayHoppingDialog final : public BaseDialogWithContext<GameEventHoppingContext> {
public:
    static constexpr float maxHeight = 200; ///< where the height bars are full
    static constexpr float roundSeconds = 10;

    void OnOpen();
    void BackButtonActions() override {}
    bool HeedsBack() const override { return false; }

    /// From the submit key and the start button alike: only between rounds of a contest that is undecided.
    void OnStartButtonPressed();
    void Pause();
    void OpenUniversalResultsDialog();

    // The live view
    Ref<UiRect> playerPanel; ///< stands on the side of the screen where the player's car stands
    Ref<UiRect> opponentPanel;
    Ref<UiText> playerNameText;
    Ref<UiText> opponentNameText;
    Ref<UiText> playerHeightText;
    Ref<UiText> opponentHeightText;
    Ref<UiImage> playerHeightSlider;
    Ref<UiImage> opponentHeightSlider;
    Ref<UiText> playerJumpsCountText;
    Ref<UiText> opponentJumpsCountText;
    Ref<UiText> timeToEndGameText;
    Ref<UiText> nextRoundText;
    Ref<CountdownTopDownAnimationWidget> countdownWidget;

    Ref<Node> helpPanelView;
    Ref<Node> layoutGameplay;
    Ref<Node> startRoundButton;
    Ref<Node> joystickView;
    Ref<Node> resultsWindow;
    Ref<Node> resultsContent;
    ItemTemplate<RoundResultsPanel> resultTemplate;
    Ref<HoppingGameEndWidget> gameEndWidget;

    std::optional<HoppingVehicleWatcher> playerVehicle;
    std::optional<HoppingVehicleWatcher> opponentVehicle;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
    void OnDialogClose() override;
    void Update() override { StandPanelsByTheirCars(); }

    void StandPanelsByTheirCars();
    Task<> StartNextRound();
    Task<> RoundStartCountdownView();
    Task<> StopRound();
    Task<bool> CheckGameWinCondition();
    Task<> EndState(bool isWin);
    void ShowTapToStartPanel();
    void UpdateRoundText();
    void UpdateRoundView();
    void ResetHoppingSliders();
    void UpdateResults();
    static std::string GetTimeToEndRound(float seconds);

    /// What one side's bar and texts show, so that a frame that changes nothing formats nothing.
    struct ShownSide {
        int height = 0;
        int jumps = 0;
    };

    std::shared_ptr<HoppingGame> Game;
    CancellationSource countdown;
    bool resultsWanted = false;
    int shownSeconds = -1; ///< of the round's clock; none yet
    ShownSide shownPlayer;
    ShownSide shownOpponent;
};

} // namespace game
