/*
 * Small widgets for the event screens: countdowns, pop-up gains, a race timer, counters and an
 * animated text. Each has a static Layout that builds its elements and fills its references, which
 * the other methods then use without building anything themselves, so Layout has to run first. The
 * animated ones put scale, position or alpha back to a known start before they play, and the
 * pop-ups also kill the animation still running, so that repeated calls do not mix.
 */
#include "game/events/screens/event_hud_widgets.h"

#include "engine/async/waits.h"
#include "engine/scene/node_tweens.h"
#include "game/core/registry/db.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/sfx_scriptable.h"

namespace game {
namespace {

constexpr Color orange = Color::Rgb(0xf59a3d);

/// A tween of a group's alpha.
Tween Fade(UiGroup& group, float to, float duration) {
    return TweenValue(
        group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, to, duration);
}

} // namespace

void StartCountdownTimerWidget::Layout(StartCountdownTimerWidget& widget) {
    using namespace kit;
    // The text starts inactive, and InitTimerWithText switches it on.
    Build(widget, Stack({Text("", theme::Type::Display)
                             .Shadowed()
                             .Centered()
                             .OneLine()
                             .At(Anchor::Center)
                             .Inactive()
                             .Into(widget.timerToStartText)}));
}

Task<> StartCountdownTimerWidget::InitTimerWithText(float seconds, CancellationToken token) {
    Node& text = timerToStartText->GetNode();
    text.SetActive(true);
    // The place given by the layout, taken anew at each start. Every reset returns the text to it.
    startPos = UiRect::Of(text).AnchoredPosition();
    try {
        // Each pass shows what is left and waits one second: 3 shows "3", "2", "1". A start of 2.5
        // shows "2.5", "1.5", "0.5" and still takes three seconds, while zero or less goes
        // straight to "GO!".
        for (float left = seconds; left > 0; left -= 1) {
            token.ThrowIfCanceled();
            timerToStartText->SetText(fmt::format("{}", left));
            DB::Get<AudioEffectsDB>().countdownTickSFX.Play({});
            Pop(true);
            co_await WithCancellation(Delay(1), token);
        }
        timerToStartText->SetText("GO!");
        DB::Get<AudioEffectsDB>().countdownGoSFX.Play({});
        Pop(false);
        co_await WithCancellation(Delay(1), token);
        text.SetActive(false);
        KillAnimations();
    } catch (const OperationCanceled&) {
        KillAnimations();
    }
}

// Scales the text up from rest and, for the numbers, slides it sideways afterwards; "GO!" stays in
// place. The returned tween is the scaling alone, so its end is not the end of the slide.
Tween StartCountdownTimerWidget::Pop(bool thenSlide) {
    Node& text = timerToStartText->GetNode();
    // The previous number may still be enlarged or on its way to the side.
    ResetScaleAndPosition();
    const Tween pop = TweenScale(text, Vec3(targetScaleValue * restScale), scaleDuration)
                          .SetEase(Ease::Linear)
                          .SetId("ScaleAnimation");
    if (!thenSlide)
        return pop;
    // The slide changes x only and reads y back at each step. It ends `moveDistanceX` from the
    // start position, and the text then jumps back to rest.
    return pop.OnComplete(Bind(this, [this] {
        UiRect& rect = UiRect::Of(*timerToStartText);
        TweenValue(
            rect, [&rect] { return rect.AnchoredPosition().x; },
            [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }, startPos.x + moveDistanceX,
            moveDurationX)
            .SetEase(Ease::Linear)
            .SetId("HorizontalMovement")
            .OnComplete(Bind(this, &StartCountdownTimerWidget::ResetScaleAndPosition));
    }));
}

void StartCountdownTimerWidget::ResetScaleAndPosition() {
    if (!timerToStartText)
        return;
    UiRect::Of(*timerToStartText).SetAnchoredPosition(startPos);
    timerToStartText->GetNode().SetLocalScale(Vec3(restScale));
}

void StartCountdownTimerWidget::KillAnimations() {
    ResetScaleAndPosition();
    // Two calls, because the scaling runs on the node and the slide on its rectangle.
    KillTweens(timerToStartText->GetNode());
    KillTweens(UiRect::Of(*timerToStartText));
}

void CountdownTopDownAnimationWidget::Layout(CountdownTopDownAnimationWidget& widget) {
    using namespace kit;
    Build(widget, Stack({Text("", theme::Type::Display)
                             .Accent()
                             .Shadowed()
                             .Centered()
                             .OneLine()
                             .At(Anchor::Center)
                             .Into(widget.countdownText)})
                      .With<UiGroup>([&widget](UiGroup& group) {
                          // Unseen until the first digit fades in.
                          group.alpha = 0;
                          group.interactable = false;
                          widget.canvasGroup = group;
                      }));
}

Task<> CountdownTopDownAnimationWidget::InitCountdown(CancellationToken token) {
    // A digit takes its animation and then a tenth of `duration` as a pause. With a duration of 1
    // s and a shorter fade that is 1.1 s for each digit.
    for (const char* digit : {"3", "2", "1"}) {
        co_await AnimateText(digit, token);
        co_await WithCancellation(Delay(duration * 0.1), token);
    }
    co_await AnimateText("GO!", token);
    co_await Fade(*canvasGroup, 0, 0.3f).SetEase(Ease::OutCubic);
}

Task<> CountdownTopDownAnimationWidget::AnimateText(std::string text, CancellationToken token) {
    // A cancelled token ends this quietly, without sound or text. The pause after a digit throws
    // instead, and InitCountdown lets that through to its caller.
    if (token.IsCanceled())
        co_return;
    const AudioEffectsDB& effects = DB::Get<AudioEffectsDB>();
    (text == "GO!" ? effects.countdownGoSFX : effects.countdownTickSFX).Play({});
    // The text is moved away here, so the choice of sound, which compares it, has to come before.
    countdownText->SetText(std::move(text));
    countdownText->GetNode().SetLocalScale(Vec3(textScale));
    UiRect& rect = UiRect::Of(*countdownText);
    // The text starts at `fallFrom` and moves to zero while it fades in.
    rect.SetAnchoredPosition({0, fallFrom});
    canvasGroup->alpha = 0;
    fadeTween = Fade(*canvasGroup, 1, fadeDuration).SetEase(Ease::OutCubic);
    moveTween = TweenValue(
                    rect, [&rect] { return rect.AnchoredPosition().y; },
                    [&rect](float y) { rect.SetAnchoredPosition({0, y}); }, 0, duration)
                    .SetEase(Ease::OutCubic);
    // Both run at once, so the longer of the two decides when the next step comes.
    co_await WhenAll({fadeTween.Finished(), moveTween.Finished()});
}

void CheckPointAddTimeWidget::Layout(CheckPointAddTimeWidget& widget) {
    using namespace kit;
    Build(widget, Title().Accent().Shadowed().OneLine().Into(widget.addTimeText));
}

void CheckPointAddTimeWidget::OnEnable() {
    // A scale of zero hides the widget until a time is played.
    GetNode().SetLocalScale(Vec3(0));
}

void CheckPointAddTimeWidget::PlayAnimationWithTimeToAdd(float timeToAdd) {
    GetNode().SetLocalScale(Vec3(0));
    addTimeText->SetText("+" + Formatters::RaceTimeFormatHoursMinutesSeconds(timeToAdd));
    // A second checkpoint soon after the first starts the animation over. Two sequences would
    // otherwise pull at the same scale.
    animation.Kill();
    // `delayToHide` counts from the start of the sequence, not from the end of the growth. With
    // 0.5 s to show and a delay of 2 s, it grows until 0.5, stands until 2 and is gone at 2.5.
    animation = Sequence(*this)
                    .Append(TweenScale(GetNode(), Vec3(1), showDuration))
                    .Insert(delayToHide, TweenScale(GetNode(), Vec3(0), showDuration));
}

void CheckpointAddScoreWidget::Layout(CheckpointAddScoreWidget& widget) {
    using namespace kit;
    Build(widget, Column({Title().Accent().Shadowed().OneLine().Into(widget.addRewardText),
                          Caption().Shadowed().OneLine().Into(widget.rewardedText)}));
}

void CheckpointAddScoreWidget::OnEnable() {
    GetNode().SetLocalScale(Vec3(0));
}

void CheckpointAddScoreWidget::PlayAnimationWithScoreToAdd(int scoreToAdd, int earnedScore) {
    GetNode().SetLocalScale(Vec3(0));
    // Both numbers are shown as the caller gives them; the gain is not added to the score here.
    addRewardText->SetText(fmt::format("+{0} PTS", scoreToAdd));
    rewardedText->SetText(fmt::format("Score: {0}", earnedScore));
    animation.Kill();
    animation = Sequence(*this)
                    .Append(TweenScale(GetNode(), Vec3(1), showDuration))
                    .Insert(delayToHide, TweenScale(GetNode(), Vec3(0), showDuration));
}

void TimerWidget::Layout(TimerWidget& widget) {
    using namespace kit;
    Build(widget, Figure("00:00:00.00").Shadowed().OneLine().Into(widget.lastTime));
}

void TimerWidget::UpdateLastTime(float time) {
    lastTime->SetText(Formatters::RaceTimeFormatHoursMinutesSecondsMiliseconds(time));
    // The colour follows each new time, so the caller has only this one method to call.
    PaintTextByTimerSeconds(time);
}

void TimerWidget::PaintTextByTimerSeconds(float time) {
    Node& text = lastTime->GetNode();
    if (timerWihhoutWarningColors) {
        lastTime->color = colors::white;
        return;
    }
    // The bounds belong to the more urgent colour: 10 is shown in the danger colour, 10.5 and 20
    // in orange, 20.5 in white.
    if (time <= 10) {
        lastTime->color = theme::color::danger;
        // Called with every new time, so a pulse already running is left alone. Starting it again
        // each time would hold the text near full size.
        if (!shakeTweener.IsActive()) {
            text.SetLocalScale(Vec3(1));
            shakeTweener =
                TweenScale(text, Vec3(0.9f), textShakeScaleDuration).SetLoops(Tween::forever, LoopType::Yoyo);
        }
        return;
    }
    // The time can rise above ten again. The pulse repeats for ever and ends only by being killed,
    // and the text, caught somewhere between 0.9 and 1, is then brought back to full size.
    if (shakeTweener.IsActive()) {
        shakeTweener.Kill();
        TweenScale(text, Vec3(1), textShakeScaleDuration);
    }
    lastTime->color = time <= 20 ? orange : colors::white;
}

void CheckpointsWidget::Layout(CheckpointsWidget& widget) {
    using namespace kit;
    Build(widget, Column({Caption("Checkpoints").Shadowed(), Heading("0 / 0").Shadowed().Into(widget.checkpoints)})
                      .Gap(space::none));
}

void CheckpointsWidget::UpdatePassedCheckpoints(int passedCheckpoints) {
    // The total is read from the field at each call, so it has to be set before the first one.
    checkpoints->SetText(fmt::format("{0} / {1}", passedCheckpoints, allCheckpoints));
}

void LabelWithValueWidget::Layout(LabelWithValueWidget& widget) {
    using namespace kit;
    Build(widget,
          Column({Caption("Score").Shadowed().Into(widget.labelText), Heading("0").Shadowed().Into(widget.valueText)})
              .Gap(space::none));
}

void LabelWithValueWidget::SetValue(std::string valText) {
    valueText->SetText(std::move(valText));
}

void ProgressWidget::Layout(ProgressWidget& widget) {
    using namespace kit;
    Build(widget, Column({Row({Caption("Route").Shadowed().Grow(), Label("0%").Shadowed().Into(widget.percentage)}),
                          ProgressBar().Into(widget.bar)})
                      .Gap(space::tight)
                      .Width(size::card));
}

void ProgressWidget::UpdateProgress(int progress) {
    // Values outside the range are pulled to its ends: 130 shows "100%" and a full bar, -5 shows
    // "0%". The bar takes a fraction, so 45 fills 0.45 of it.
    const int shown = std::clamp(progress, 0, 100);
    percentage->SetText(fmt::format("{0}%", shown));
    if (bar)
        bar->fillAmount = static_cast<float>(shown) / 100;
}

void ScorePTSWidget::Layout(ScorePTSWidget& widget) {
    using namespace kit;
    Build(widget, Row({
                          Column({Caption("Next marker").Shadowed(),
                                  Heading("0").Accent().Shadowed().Into(widget.scorePerCheckpointText)})
                              .Gap(space::none),
                          Column({Caption("Score").Shadowed(), Heading("0").Shadowed().Into(widget.totalScoreText)})
                              .Gap(space::none),
                      })
                      .Gap(space::loose));
}

void ScorePTSWidget::SetScorePerCheckpoint(int score) {
    scorePerCheckpointText->SetText(fmt::format("{0}", score));
}

void ScorePTSWidget::SetTotalScore(int totalScore) {
    totalScoreText->SetText(fmt::format("{0}", totalScore));
}

void AnimatedTextWidget::Layout(AnimatedTextWidget& widget) {
    using namespace kit;
    Build(widget,
          Stack({Text("", theme::Type::Display).Shadowed().Centered().OneLine().At(Anchor::Center).Into(widget.text)})
              .With<UiGroup>([&widget](UiGroup& group) {
                  group.interactable = false;
                  // Kept so that the alpha can be reset on enabling and faded in on playing.
                  widget.group = group;
              }));
}

void AnimatedTextWidget::OnEnable() {
    // Hidden again each time it is enabled, so PlayAnimation starts from the same state when the
    // widget is reused.
    GetNode().SetLocalScale(scaleHide);
    if (group)
        group->alpha = 0;
}

void AnimatedTextWidget::OnDisable() {
    // A tween left running would go on changing the scale and alpha that the next OnEnable resets.
    alphaTweener.Kill();
    scaleTwener.Kill();
}

Task<> AnimatedTextWidget::PlayAnimation() {
    scaleTwener = TweenScale(GetNode(), scaleShow, showDuration);
    // OnEnable has set the alpha to zero, so it must be raised either way: gradually with the
    // option on, at once with it off. Without a group only the scale is animated.
    if (addAlphaAnimation && group)
        alphaTweener = Fade(*group, 1, showDuration);
    else if (group)
        group->alpha = 1;
    // Waits for the time and not for the tweens, so the task still ends if OnDisable kills them
    // midway.
    co_await Delay(showDuration);
}

void UIEndRaceTimeAnimatedWidget::Layout(UIEndRaceTimeAnimatedWidget& widget) {
    using namespace kit;
    Build(widget, Widget(&AnimatedTextWidget::Layout).Into(widget.animatedTextWidet));
}

Task<> UIEndRaceTimeAnimatedWidget::Init(std::string time) {
    // Without the inner widget the task ends at once, so a caller awaiting it is not held up.
    if (!animatedTextWidet)
        co_return;
    animatedTextWidet->text->SetText(std::move(time));
    co_await animatedTextWidet->PlayAnimation();
}

} // namespace game
