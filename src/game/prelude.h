#pragma once

/// The engine is the game's vocabulary, so its names need no prefix here. Where the game has a type of the same
/// name, that one wins inside `game`.
namespace engine {}

namespace game {
using namespace engine;
}
