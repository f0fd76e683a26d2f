#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A message that fades in, stays for a while, fades out and destroys its node. It is no dialog.
class BaseScreenMessage : public Component {
public:
    void OnOpen() { StartRoutine(Play()); }

    // In seconds
    float startDelay = 0;
    float showAnimationDuration = 1;
    float hideDelay = 2;
    float hideAnimationDuration = 1;

private:
    Task<> Play();
    Task<> ShowAnimation();
    Task<> HideAnimation();
};

} // namespace game
