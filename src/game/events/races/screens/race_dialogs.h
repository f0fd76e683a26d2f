#pragma once

#include "engine/async/cancellation.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace engine {
class Camera;
} // namespace engine

namespace game {

class AnimatedTextWidget;
class BlackFramesAnimated;
class CheckPointAddTimeWidget;
class CheckpointAddScoreWidget;
class CheckpointsWidget;
class MinimapSmall;
class GameEventCheckpointRaceContext;
class NavigationRaceContext;
class ProgressWidget;
class ResultTopWidget;
class ScorePTSWidget;
class StartCountdownTimerWidget;
class TimerWidget;
class UIEndRaceTimeAnimatedWidget;
class VehicleSpeedWidget;

/// "FINISHED" or "OUT OF TIME" across the screen, between black bars, as a race ends.
class EndGameEventPhrasesWidget final : public UIBaseElement {
public:
    static void Layout(EndGameEventPhrasesWidget& widget);

    Task<> Init(std::string phraseOrReason, bool isWin);

    Ref<AnimatedTextWidget> animatedTextWidget;
    Ref<BlackFramesAnimated> blackFrames;
    Ref<UiImage> imageBackground;
};

/// Points the way to something in the world: a ring over it while it is on the screen, an arrow at the edge of
/// the screen towards it while it is not.
class CheckpointTrackerWidget final : public UIBaseElement {
public:
    static void Layout(CheckpointTrackerWidget& widget);

    struct Pointer {
        Vec2 position; ///< in pixels from the bottom left
        float degrees = 0;
        bool onScreen = false;
    };
    /// For a point projected to `screen` (pixels, and the depth in z) on a screen of `size` pixels.
    static Pointer Place(Vec3 screen, Vec2 size, float border = 0.07f, float circle = 0.8f);

    void Init(Ref<Camera> camera) { trackedCamera = std::move(camera); }
    void SetCheckpointTrackerPosition(Vec3 target) { followed = target; }
    void Stop() { followed.reset(); }

    Ref<Node> pointerUI;
    Ref<Node> arrowImage;
    Ref<Node> roundedImage;

private:
    void LateUpdate() override;

    Ref<Camera> trackedCamera;
    std::optional<Vec3> followed;
};

/// The screen of a race through gates: a countdown with the car held, then the time left, the way along the route,
/// the time that each gate adds, and the finish or the end of time.
class RaceDialog final : public BaseDialogWithContext<GameEventCheckpointRaceContext> {
public:
    void OnOpen(float timerSeconds);
    void BackButtonActions() override { Pause(); }

    void Pause();
    void OnPlayerEnterCheckpoint(float seconds);
    Task<> ShowFinish();
    Task<> ShowOutOfTime();

    Ref<ProgressWidget> progressWidget;
    Ref<TimerWidget> timerWidget;
    Ref<StartCountdownTimerWidget> startCountdownTimerWidget;
    Ref<CheckPointAddTimeWidget> checkpointAddTimeWidget;
    Ref<UIEndRaceTimeAnimatedWidget> totalEndRaceTimeWidget;
    Ref<EndGameEventPhrasesWidget> endGameEventPhrasesWidget;
    Ref<Node> raceGameplayPanel;
    Ref<Node> controllsPanel;
    Ref<MinimapSmall> minimap;
    Ref<VehicleSpeedWidget> speedWidget;
    /// Stands over the next gate on the screen, once the race is on.
    Ref<Node> checkpointUIElement;
    /// Tells how the race went while its ending is reckoned.
    Ref<ResultTopWidget> resultTopWidget;
    bool isRaceStarted = false;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
    void OnDialogClose() override { countdown.Cancel(); }
    void FixedUpdate() override;
    void LateUpdate() override;
    Task<> Countdown(float seconds);

    CancellationSource countdown;
    Ref<Camera> camera;
};

/// The screen of a race from marker to marker: a word of welcome until the player starts, then the time left, the
/// markers reached, what the next is worth and the points so far, a pointer to it, and the ending.
class NavigationRaceDialog final : public BaseDialogWithContext<NavigationRaceContext> {
public:
    void OnOpen();
    void BackButtonActions() override { Pause(); }

    /// Once only; the submit key and the start button both come here.
    void PrepareGameToStart();
    void Pause();
    void AddScore(int scoreToAdd, int earnedScore);
    Task<> ShowTimeOutWidget();
    Task<> ShowWinWidget();
    void SetCheckpointTrackerPosition(Vec3 target);

    Ref<Node> welcomePanel;
    Ref<Node> gameplayWindow;
    Ref<Node> controllsPanel;
    Ref<CheckpointTrackerWidget> checkpointTrackerWidget;
    Ref<TimerWidget> timerWidget;
    Ref<CheckpointsWidget> checkpointsWidget;
    Ref<ScorePTSWidget> scorePtsWidget;
    Ref<CheckpointAddScoreWidget> checkpointAddScoreWidget;
    Ref<EndGameEventPhrasesWidget> endGameEventPhrasesWidget;
    Ref<MinimapSmall> minimap;
    Ref<VehicleSpeedWidget> speedWidget;
    bool isInitialized = false;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
    void FixedUpdate() override;
    Task<> ShowEnding(std::string phrase, bool isWin);
    void OnSubmit();

    double openedAt = 0; ///< unscaled
};

} // namespace game
