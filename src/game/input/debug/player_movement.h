#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// Walks its node about with W, A, S and D, for looking over a scene.
class PlayerMovement final : public Component {
public:
    float moveSpeed = 5;     ///< metres a second
    float rotateSpeed = 100; ///< degrees a second

private:
    void Update() override;
};

} // namespace game
