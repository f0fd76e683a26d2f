#pragma once

#include "engine/render/texture.h"

/// White shapes that fade to clear, for effects that have no picture of their own.
namespace engine::soft_textures {

/// Round: smoke, pools of light.
const std::shared_ptr<Texture>& Spot();
/// A rounded rectangle: the shadow or the neon under a car.
const std::shared_ptr<Texture>& Slab();
/// A hot core with a wide halo: flares, sparks.
const std::shared_ptr<Texture>& Glare();

} // namespace engine::soft_textures
