/*
 * Runs a message's life as one routine: fade in, wait, fade out, destroy the node. With the
 * default times that takes 0 + 1 + 2 + 1 = 4 seconds.
 */
#include "game/ui/pop_ups/base_screen_message.h"

#include "engine/async/tween/tween.h"
#include "engine/ui/ui_group.h"

namespace game {

Task<> BaseScreenMessage::Play() {
    co_await ShowAnimation();
    co_await HideAnimation();
    GetNode().Destroy();
}

Task<> BaseScreenMessage::ShowAnimation() {
    // Adding the group when it is absent spares the layout from supplying one.
    const Ref<UiGroup> group = GetNode().GetOrAddComponent<UiGroup>();
    co_await TweenField(*group, group->alpha, 1, showAnimationDuration).SetDelay(startDelay);
}

Task<> BaseScreenMessage::HideAnimation() {
    const Ref<UiGroup> group = GetNode().GetOrAddComponent<UiGroup>();
    co_await TweenField(*group, group->alpha, 0, hideAnimationDuration).SetDelay(hideDelay);
}

} // namespace game
