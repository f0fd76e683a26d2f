#pragma once

#include "engine/async/tween/tween.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// The turntable on top of a dancing bed. It turns about its node's z.
class BedSpinner : public Component {
public:
    // Once round, and then to where it began. The latest call wins.
    void SpinLeft() { Spin(359); }
    void SpinRight() { Spin(-359); }
    void MoveToEnd();
    /// A remote one follows `targetRotation` in place of its own tweens.
    void SetIsRemote(bool isRemote) { remote = isRemote; }

    float speedRotation = 150; ///< degrees a second
    float speedLifting = 1.5f; ///< the rate at which a remote one follows
    Quat targetRotation;       ///< what is sent to the other players
    Event<> onSpinCompleted;

private:
    void Awake() override;
    void Update() override;

    void Spin(float degrees);
    Tween TurnTo(Vec3 angles);

    Vec3 startRotation;
    Tween turning;
    bool remote = false;
};

} // namespace game
