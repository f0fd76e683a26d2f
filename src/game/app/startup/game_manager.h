#pragma once

#include "game/input/idle_timeout_controller.h"

namespace game {

/// The node that lasts the whole run, for components that belong to no scene.
class GameManager final : public Component {
public:
    static inline Ref<GameManager> ins;

    void DisableIdleTimeout() const {
        if (const Ref<IdleTimeoutController> controller = GetNode().GetComponent<IdleTimeoutController>())
            controller->Disable();
    }

private:
    void Awake() override { ins = this; }
};

} // namespace game
