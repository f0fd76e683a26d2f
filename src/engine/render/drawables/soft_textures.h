#pragma once

#include "engine/render/texture.h"

/// White shapes that fade to clear, for effects that have no picture of their own.
namespace engine::soft_textures {

/// Round: smoke, pools of light.
const std::shared_ptr<Texture>& Spot();
/// A rounded rectangle: the shadow or the neon under a car.
const std::shared_ptr<Texture>& Slab();
/// A rectangle `size` metres across whose last `fade` metres fade out evenly on every side, however long it is: the
/// soft shadow that fits the car above it. Each call makes a new one.
std::shared_ptr<Texture> Footprint(Vec2 size, float fade);
/// A hot core with a wide halo: flares, sparks.
const std::shared_ptr<Texture>& Glare();

} // namespace engine::soft_textures
