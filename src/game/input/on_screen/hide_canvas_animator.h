#pragma once

#include "engine/async/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "game/prelude.h"

namespace game {

/// Fades the controls away while the player holds the free part of the screen to look around.
class HideCanvasAnimator final : public Component {
public:
    /// What the node of that free part must be called.
    static constexpr std::string_view touchAreaName = "TouchpadPanel";

    Ref<UiGroup> canvasGroup;
    float delayHide = 0.3f;    ///< seconds
    float hideDuration = 0.3f; ///< seconds

private:
    void OnDisable() override;
    void Update() override;

    void FadeTo(float alpha, float delay);

    Tween fade;
    bool hiding = false;
};

} // namespace game
