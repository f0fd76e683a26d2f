/*
 * Moves the items of the classic dance along their lanes and passes on presses of the move
 * buttons. An item is busy from `Init` until `Dispose`, and leaves its lane by a tap, a judged
 * press or reaching the end; each way stops its movement, plays a closing animation and ends in
 * `Dispose`, which frees it for another beat.
 */
#include "game/events/dance/screens/dance_move_buttons.h"

#include "engine/async/tween/tween.h"
#include "engine/base/log.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/ui_group.h"
#include "game/events/repeater/screens/repeater_dialog.h"

namespace game {

void ClassicDanceItem::Init(HitAction onHitAction, MissAction onMissAction) {
    KillTweens(TweenId());
    OnHitCallback = std::move(onHitAction);
    OnMussCallback = std::move(onMissAction);
    Node& node = GetNode();
    node.SetLocalPosition(startTransform->LocalPosition());
    isBusy = true;
    canvasGroup->alpha = 1;
    canvasGroup->blocksPointer = true;
    node.SetLocalScale(Vec3(1));
    TweenLocalPosition(node, endTransform->LocalPosition(), config.animationDurationMove)
        .SetEase(Ease::Linear)
        .SetId(TweenId())
        .OnComplete(Bind(this, &ClassicDanceItem::MissByEndPosition));
}

int ClassicDanceItem::GetPersentage() const {
    const Vec3 offset = GetNode().LocalPosition() - midTransform->LocalPosition();
    // This is the distance squared, so `maxDist` is on a squared scale too. An item 50 away gives
    // 2500; with a `maxDist` of 10000 that is 100 - 25 = 75. Farther than the limit the result is
    // negative.
    const float distance = glm::dot(offset, offset);
    return 100 - static_cast<int>(distance / maxDist * 100);
}

void ClassicDanceItem::OnPointerClick(const PointerEvent&) {
    if (!isBusy)
        return;
    // The percent comes from the item's scale: 1 with an `itemMaxScale` of 1.25 gives 80.
    if (OnHitCallback)
        OnHitCallback(static_cast<int>(GetNode().LocalScale().x * 100 / config.itemMaxScale), *this);
    PushAnimation();
}

void ClassicDanceItem::PushAnimation() {
    KillTweens(TweenId());
    canvasGroup->blocksPointer = false;
    // Already judged, so it must not be reported as missed as well.
    OnMussCallback = {};
    Sequence(*this)
        .Append(TweenScale(GetNode(), Vec3(1.2f), 0.1f))
        .Append(TweenScale(GetNode(), Vec3(0), 0.2f))
        .AppendCallback(Bind(this, &ClassicDanceItem::Dispose))
        .SetId(TweenId());
}

void ClassicDanceItem::Miss() {
    KillTweens(TweenId());
    canvasGroup->blocksPointer = false;
    OnMussCallback = {};
    TweenLocalPosition(GetNode(), 1, -84, 0.7f).SetId(TweenId()).OnComplete(Bind(this, &ClassicDanceItem::Dispose));
}

void ClassicDanceItem::MissByEndPosition() {
    KillTweens(TweenId());
    canvasGroup->blocksPointer = false;
    // Emptied before the call, so a miss is reported at most once.
    if (const MissAction missed = std::exchange(OnMussCallback, {}))
        missed(*this);
    TweenScale(GetNode(), Vec3(0), 0.5f).SetId(TweenId()).OnComplete(Bind(this, &ClassicDanceItem::Dispose));
}

void ClassicDanceItem::Dispose() {
    isBusy = false;
    OnMussCallback = {};
    KillTweens(TweenId());
    canvasGroup->alpha = 0;
}

std::string ClassicDanceItem::TweenId() const {
    // The address keeps the id apart from that of other items, so stopping one leaves the rest
    // moving.
    return fmt::format("ClassicDanceItem{}", static_cast<const void*>(this));
}

void PulseButton(Node& button) {
    KillTweens(button);
    // A press during a pulse starts again from full size, so quick presses do not make the button
    // grow.
    button.SetLocalScale(Vec3(1));
    TweenScale(button, Vec3(1.1f), 0.5f).SetLoops(2, LoopType::Yoyo);
}

void ClassicDanceMoveButton::PressButton(bool isHop) {
    PulseButton(GetNode());
    OnHop.Raise(move, isHop);
}

void RepeatorModeMoveButton::PressButton(bool isHop) {
    PulseButton(GetNode());
    if (dialog)
        dialog->PlayerPushButton(move, isHop);
}

} // namespace game
