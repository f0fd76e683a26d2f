#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/tween/tween.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Turns pop-up headlamps open and shut. The latest call wins.
class HeadlightAnimationRotate : public Component {
public:
    void Open();
    void Close();
    /// Finishes when they have had the time to open.
    Task<> PlayForward(CancellationToken token);
    void PlayBackward();
    bool IsPlayingForward() const { return opening.IsPlaying(); }
    bool IsPlayingBackward() const { return closing.IsPlaying(); }

    Vec3 closedRotation;
    Vec3 openedRotation;
    float rotationDuration = 0;    ///< seconds
    Ref<Node> lightsMeshForEnable; ///< shown while they are open
    bool isOpened = false;

    Event<> onOpeningCompleted;
    Event<> onClose;

private:
    Tween TurnTo(Vec3 angles);
    void SetOpened(bool opened);

    Tween opening;
    Tween closing;
};

} // namespace game
