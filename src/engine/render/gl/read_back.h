#pragma once

#include "engine/assets/image.h"

namespace engine::gl {

/// The pixels of the framebuffer that is bound.
Image ReadBack(IVec2 size);

} // namespace engine::gl
