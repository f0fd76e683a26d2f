#pragma once

#include "engine/async/tween/tween.h"
#include "engine/render/drawables/flare.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Makes one flare swell and fade.
class SirenAnimation : public Component {
public:
    /// When it is switched off, the blink that is under way still finishes.
    void PlayAnimation(bool active) {
        if (!GetNode().IsActiveInHierarchy())
            return;
        isEnabledAnimation = active;
        if (active)
            CallAfter(delay, Bind(this, &SirenAnimation::PlaySirenAnimation));
        else
            flare->color.a = 0;
    }

    Ref<Flare> flare;
    float blankDuration = 0.3f; ///< seconds each way
    float delay = 0;

private:
    void PlaySirenAnimation() {
        flare->SetEnabled(isEnabledAnimation);
        blink.Kill();
        if (isEnabledAnimation)
            blink = TweenBetween(*this, 0.0f, 1.0f, blankDuration, [this](float alpha) { flare->color.a = alpha; })
                        .SetLoops(2, LoopType::Yoyo)
                        .OnComplete([this] { PlaySirenAnimation(); });
    }

    bool isEnabledAnimation = false;
    Tween blink;
};

class Siren : public Component {
public:
    void DisableSiren() {
        for (const Ref<SirenAnimation>& animation : flares)
            animation->flare->color.a = 0;
    }

    void ActiveSiren(bool active) {
        for (const Ref<SirenAnimation>& animation : flares)
            animation->PlayAnimation(active);
    }

    std::vector<Ref<SirenAnimation>> flares;
};

/// Pulses a material between white and `fullAlpha`, for ever.
class OrangeLightsAnimator : public Component {
public:
    std::shared_ptr<Material> mat;
    Color fullAlpha = colors::white.WithAlpha(0);
    float duration = 0.4f; ///< seconds each way

private:
    void Start() override {
        TweenBetween(*this, colors::white, fullAlpha, duration, [this](Color tint) {
            mat->color = tint;
        }).SetLoops(Tween::forever, LoopType::Yoyo);
    }
};

} // namespace game
