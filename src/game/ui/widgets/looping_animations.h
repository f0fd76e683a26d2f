#pragma once

#include "engine/scene/node_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/prelude.h"

namespace game {

/// Turns its node to the same angles over and over.
class TweenAnimationRotation final : public Component {
public:
    Vec3 angles;
    float delay = 0;
    float speed = 1; ///< seconds a turn, or degrees a second when `speedBased`
    Turn rotateMode = Turn::Beyond360;
    LoopType looptype = LoopType::Restart;
    int loops = 1;
    bool speedBased = false;
    Ease easyType = Ease::OutQuad;

private:
    void Start() override;
    void Cycle();

    Vec3 startRotation;
};

/// Moves its node to a target, and then hands on to the next of a chain or starts again.
class TweenAnimationStartEnd final : public Component {
public:
    float duration = 1;
    float delay = 0;
    Ref<Node> target;
    LoopType looptype = LoopType::Restart;
    int loops = 1;
    Ref<TweenAnimationStartEnd> nextAnimation;
    bool startOnAwake = true;

private:
    void Start() override;
    void Move();

    Vec3 startPos;
};

/// Rolls its rectangle upwards without end.
class UICreditsScroller final : public Component {
public:
    void StartScrolling() { isScrolling = true; }

    float scrollSpeed = 30; ///< units a second

private:
    void Start() override { StartScrolling(); }
    void OnDisable() override { isScrolling = false; }
    void Update() override;

    bool isScrolling = false;
};

} // namespace game
