#pragma once

#include "engine/async/cancellation.h"
#include "game/events/repeater/repeater_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace engine {
class UiGroup;
}

namespace game {

class BaseVehicleInput;
class RepeatorModeMoveButton;

/// The screen of the repeater, which also runs its game: the bot shows a wave of hops, and the player repeats them
/// within ten seconds a move. Leaving, a new wave and the end of the game each call off the bot's showing.
class GameplayRepeaterDialog final : public BaseDialogWithContext<GameEventRepeaterContext> {
public:
    /// A picture of one of the bot's moves.
    struct HopButton {
        DanceMoves Move = DanceMoves::NONE;
        Ref<Node> buttonUIGroup;
    };

    static constexpr float moveTime = 10; ///< seconds for each move
    /// The scale at which every picture of the bot's moves waits, so that only the one pulsing stands out.
    static constexpr float botPictureRest = 0.8f;

    void OnOpen();
    void BackButtonActions() override { Pause(); }
    void UpdateView() override;
    RepeaterGame& Game() const { return ctx->Game; }

    /// A move of the player: from an on-screen button when `isHop`, so the car is hopped here, and otherwise from
    /// the car's own controls.
    void PlayerPushButton(DanceMoves danceMove, bool isHop);
    void PressHopButton(DanceMoves move);
    void Pause();
    void AnimatedScreenMessage(std::string text, Color colour = colors::white);
    void HidePlayerButtonsPanel();
    void ShowPlayerButtonsPanel();
    void BotButtonsShowAndPushAnimation(DanceMoves move);
    std::string GetTimeToEndMoveText() const;
    /// "m:ss" of whole minutes and seconds.
    static std::string MoveTimeText(float seconds);

    Ref<UiText> waveText;
    Ref<UiText> movesText;
    Ref<UiGroup> timerPanel;
    Ref<UiText> timerText;
    Ref<UiText> ScreenMessageText;
    Ref<UiText> StartCountDownText;
    std::vector<HopButton> hopButtons;
    Ref<UiGroup> playerButtons;
    std::vector<Ref<RepeatorModeMoveButton>> moveButtons;
    Color wrongColor{0.93f, 0.3f, 0.3f, 1};
    Color correctColor{0.36f, 0.86f, 0.45f, 1};
    static constexpr std::array<std::string_view, 5> phrasesCorrect{"GOOD!", "COOL!", "SUPER!", "AWESOME!",
                                                                    "LEGENDARY!"};

    float timeToEndMove = moveTime;
    float totalPlayTime = 0; ///< seconds of game time since the screen opened
    bool isGameEnded = false;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
    void Update() override;
    void OnDestroy() override { showing.Cancel(); }

    void StartNewWave();
    void RestBotPictures();
    Task<> BotShowing(CancellationToken token);
    Task<> RoundStartCountdownView(CancellationToken token);
    void StartMoveTimer();
    void StopMoveTimer();
    void TimeOut();
    Task<> GameOver();

    Ref<BaseVehicleInput> playerCar;
    Ref<BaseVehicleInput> botCar;
    LatestRequest showing; ///< the bot's showing of the current wave
    bool isTimerRunning = false;
};

} // namespace game
