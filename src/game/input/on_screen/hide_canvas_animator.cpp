/*
 * Polls the primary touch and fades the group out while a touch that began on the named area
 * lasts, then back in. The hiding flag makes each change start one fade, not one per frame.
 */
#include "game/input/on_screen/hide_canvas_animator.h"

#include "engine/input/cursor.h"
#include "engine/ui/ui.h"

namespace game {
namespace {

bool IsOnTouchArea(Vec2 pixel) {
    const Ref<UiRect> hit = Ui::Get().Raycast(pixel);
    return hit && hit->GetNode().name == HideCanvasAnimator::touchAreaName;
}

} // namespace

// Being disabled halfway through a fade must not leave the controls transparent or the cursor
// hidden.
void HideCanvasAnimator::OnDisable() {
    fade.Kill();
    hiding = false;
    SetCursorVisible(true);
    canvasGroup->alpha = 1;
}

void HideCanvasAnimator::Update() {
    const std::optional<Touch> touch = Input::Get().GetTouches().Primary();
    const bool touching = touch && touch->phase != TouchPhase::Ended;
    if (hiding && !touching) {
        hiding = false;
        FadeTo(1, 0);
    } else if (!hiding && touching && IsOnTouchArea(touch->startPosition)) {
        hiding = true;
        FadeTo(0, delayHide);
    }
}

void HideCanvasAnimator::FadeTo(float alpha, float delay) {
    // Two fades must not drive alpha at once. The new one starts from the present alpha, so
    // reversing halfway causes no jump.
    fade.Kill();
    fade = TweenField(*canvasGroup, canvasGroup->alpha, alpha, hideDuration)
               .SetEase(Ease::Linear)
               .SetDelay(delay)
               .OnComplete([alpha] { SetCursorVisible(alpha > 0); });
}

} // namespace game
