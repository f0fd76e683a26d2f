#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/tween/tween.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

/// The small pieces that a contest's screen puts over the city: countdowns, the race clock and its counters, and the
/// texts that pop up when something happens. The screen owns each and feeds it; none keeps state of its own beyond
/// what it shows. Every motion and wait runs on game time, so the pause screen freezes them. Each has a `Layout`
/// for `kit::Widget`.
namespace game {

/// Counts whole seconds down to "GO!" before a race, each number popping up and sliding aside.
class StartCountdownTimerWidget final : public UIBaseElement {
public:
    static void Layout(StartCountdownTimerWidget& widget);

    /// Ends one second after "GO!", with the text switched off. Canceled, it ends quietly, and the last number
    /// stays in its place.
    Task<> InitTimerWithText(float seconds, CancellationToken token = {});

    Ref<UiText> timerToStartText;
    float moveDistanceX = 60; ///< units of the screen
    float moveDurationX = 0.35f;
    float targetScaleValue = 1.5f; ///< of `restScale`
    float scaleDuration = 0.3f;
    float restScale = 2;

private:
    Tween Pop(bool thenSlide);
    void ResetScaleAndPosition();
    void KillAnimations();

    Vec2 startPos{};
};

/// "3", "2", "1" and "GO!", each falling into the middle of the screen while it fades in, before a hopping round.
class CountdownTopDownAnimationWidget final : public UIBaseWidget {
public:
    static void Layout(CountdownTopDownAnimationWidget& widget);

    /// Fails with `OperationCanceled` when canceled between digits; a digit that is moving finishes first.
    Task<> InitCountdown(CancellationToken token);

    Ref<UiText> countdownText;
    Ref<UiGroup> canvasGroup;
    float fallFrom = 220; ///< units above the resting place
    float textScale = 2.5f;
    float duration = 1;
    float fadeDuration = 0.7f;

private:
    Task<> AnimateText(std::string text, CancellationToken token);

    Tween fadeTween;
    Tween moveTween;
};

/// "+120 PTS" over the new total, grown for a moment when a marker's worth is added to the score.
class CheckpointAddScoreWidget final : public UIBaseElement {
public:
    static void Layout(CheckpointAddScoreWidget& widget);

    void PlayAnimationWithScoreToAdd(int scoreToAdd, int earnedScore);

    Ref<UiText> addRewardText;
    Ref<UiText> rewardedText;
    float showDuration = 0.1f;
    float delayToHide = 0.8f;

private:
    void OnEnable() override;

    Tween animation;
};

/// "+00:00:15" that grows for a moment when a gate adds time.
class CheckPointAddTimeWidget final : public UIBaseElement {
public:
    static void Layout(CheckPointAddTimeWidget& widget);

    void PlayAnimationWithTimeToAdd(float timeToAdd);

    Ref<UiText> addTimeText;
    float showDuration = 0.2f;
    float delayToHide = 1;

private:
    void OnEnable() override;

    Tween animation;
};

/// The time left in a race: orange from 20 seconds, red and pulsing from 10.
class TimerWidget final : public UIBaseWidget {
public:
    static void Layout(TimerWidget& widget);

    void UpdateLastTime(float time);
    bool IsPulsing() const { return shakeTweener.IsActive(); }

    Ref<UiText> lastTime;
    float textShakeScaleDuration = 0.5f;
    bool timerWihhoutWarningColors = false;

private:
    void PaintTextByTimerSeconds(float time);

    Tween shakeTweener;
};

/// Gates passed out of all, as "2 / 7".
class CheckpointsWidget final : public UIBaseWidget {
public:
    static void Layout(CheckpointsWidget& widget);

    void Init(int allCheckpointsAmount) { allCheckpoints = allCheckpointsAmount; }
    void UpdatePassedCheckpoints(int passedCheckpoints);

    int allCheckpoints = 0;
    Ref<UiText> checkpoints;

private:
    using UIBaseWidget::Init;
};

/// A caption over a figure that the screen writes as text.
class LabelWithValueWidget final : public UIBaseWidget {
public:
    static void Layout(LabelWithValueWidget& widget);

    void SetValue(std::string valText);

    Ref<UiText> labelText;
    Ref<UiText> valueText;
};

/// How far along the route the car is, from 0% to 100%.
class ProgressWidget final : public UIBaseWidget {
public:
    static void Layout(ProgressWidget& widget);

    void UpdateProgress(int progress);

    Ref<UiText> percentage;
    Ref<UiImage> bar;
};

/// What the next marker is worth, and the points gathered.
class ScorePTSWidget final : public UIBaseWidget {
public:
    static void Layout(ScorePTSWidget& widget);

    void SetScorePerCheckpoint(int score);
    void SetTotalScore(int totalScore);

    Ref<UiText> totalScoreText;
    Ref<UiText> scorePerCheckpointText;
};

/// A text that unfolds sideways from nothing, and fades in if asked to.
class AnimatedTextWidget final : public UIBaseWidget {
public:
    static void Layout(AnimatedTextWidget& widget);

    /// Ends after `showDuration`.
    Task<> PlayAnimation();

    Ref<UiText> text;
    float showDuration = 0.45f;
    Vec3 scaleShow{1, 1, 1};
    Vec3 scaleHide{0, 1, 1};
    bool addAlphaAnimation = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UiGroup> group;
    Tween alphaTweener;
    Tween scaleTwener;
};

/// The race time at the finish, unfolding.
class UIEndRaceTimeAnimatedWidget final : public UIBaseElement {
public:
    static void Layout(UIEndRaceTimeAnimatedWidget& widget);

    Task<> Init(std::string time);

    Ref<AnimatedTextWidget> animatedTextWidet; ///< may be missing, and then the text only changes
};

} // namespace game
