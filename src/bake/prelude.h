#pragma once

/// The engine is the bake's vocabulary, so its names need no prefix here.
namespace engine {}

namespace bake {
using namespace engine;
}
