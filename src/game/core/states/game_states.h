#pragma once

namespace game {

// The game's top-level states. They stand on every feature and are made at start-up (game/app), so a feature that
// takes the game elsewhere names its state through this list alone, as in `ctx->ChangeState<GameStateTuning>()`; the
// garage, the dealer and the two rides have ways of their own on the game context, such as `EnterGarageState()`.
class GameStateBootstrap;
class GameStateLogin;
class GameStateAfterLogin;
class GameStateGarage;
class GameStateTuning;
class GameStateAutodealer;
class GameStateFreeride;
class GameStateFreerideMultiplayer;
class GameStateBenchmark;

} // namespace game
