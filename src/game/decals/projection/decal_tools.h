#pragma once

#include "engine/assets/image.h"
#include "engine/math/geometry.h"
#include "game/prelude.h"

namespace game {

// The mathematics behind a decal's projection, kept apart so that it can be checked on its own.

/// The standard orthographic projection: the box from (left, bottom, -near) to (right, top, -far) onto the cube
/// from -1 to 1.
Mat4 GetOrthographicProjectionMatrix(float left, float right, float bottom, float top, float near, float far);
Mat4 GetTranslationMatrix(Vec3 translation);
/// From Euler angles in degrees.
Mat4 GetRotationMatrix(Vec3 eulerDegrees);
Mat4 GetScaleMatrix(Vec3 scale);
/// x gains `skewFactor` times y.
Mat4 GetSkewMatrix(float skewFactor);

/// The box around all of them; the empty box at the origin for none.
Bounds CalculateCombinedBounds(std::span<const Bounds> bounds);

/// Lays `source` over `destination` by the source's alpha, on all four channels. Both are of one size.
void CombineTextures(Image& destination, const Image& source);
/// The first picture with each later one laid over it in turn. An empty picture for none.
Image CombineRenderTextures(std::span<const Image> textures);

} // namespace game
