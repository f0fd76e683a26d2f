/*
 * Moves and turns its node by the keys held down, scaled by the frame's time so that the speed
 * does not depend on the frame rate.
 */
#include "game/input/debug/player_movement.h"

#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace game {

void PlayerMovement::Update() {
    const InputDevice& keyboard = Input::Get().Keyboard();
    // S wins when W is held too, whereas A and D together cancel out to 0.
    const float forward = keyboard["s"].pressed ? -1 : keyboard["w"].pressed;
    const float turn = keyboard["d"].pressed - keyboard["a"].pressed;

    Node& node = GetNode();
    node.SetPosition(node.Position() + node.Forward() * forward * moveSpeed * Time::Delta());
    node.Rotate({0, turn * rotateSpeed * Time::Delta(), 0});
}

} // namespace game
