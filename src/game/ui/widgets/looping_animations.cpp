/*
 * Keeps nodes in motion without end. The two tween components note the starting pose in Start and
 * run again from their own completion callback, so even a finite loop count repeats. The scroller
 * needs no tween and adds to its offset at each Update.
 */
#include "game/ui/widgets/looping_animations.h"

#include "engine/async/time.h"

namespace game {

void TweenAnimationRotation::Start() {
    startRotation = GetNode().EulerAngles();
    Cycle();
}

void TweenAnimationRotation::Cycle() {
    // Back to the noted pose first, or each cycle would begin where the last one ended.
    GetNode().SetEulerAngles(startRotation);
    const Tween turn = TweenLocalEulerAngles(GetNode(), angles, speed, rotateMode);
    turn.SetEase(easyType)
        .SetLoops(loops, looptype)
        .SetDelay(delay)
        .OnComplete(Bind(this, &TweenAnimationRotation::Cycle));
    if (speedBased)
        turn.SetSpeedBased();
}

void TweenAnimationStartEnd::Start() {
    // On a screen, the first layout has not placed the node yet.
    if (const Ref<UiRect> rect = GetNode().GetComponent<UiRect>())
        rect->LayOutNow();
    startPos = GetNode().LocalPosition();
    if (startOnAwake)
        Move();
}

void TweenAnimationStartEnd::Move() {
    GetNode().SetLocalPosition(startPos);
    TweenLocalPosition(GetNode(), target->LocalPosition(), duration)
        .SetLoops(loops, looptype)
        .SetDelay(delay)
        .OnComplete(Bind(this, [this] { nextAnimation ? nextAnimation->Move() : Move(); }));
}

void UICreditsScroller::Update() {
    if (!isScrolling)
        return;
    UiRect& rect = UiRect::Of(*this);
    const Vec2 position = rect.AnchoredPosition() + Vec2(0, scrollSpeed * Time::Delta());
    // With a height of 600, a step from 599.8 to 600.4 goes back to 0.
    rect.SetAnchoredPosition(position.y >= rect.Size().y ? Vec2() : position);
}

} // namespace game
