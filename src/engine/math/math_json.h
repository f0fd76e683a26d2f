#pragma once

#include "engine/base/json/record.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

/// Vectors are written as {"x", "y", ...} and colours as {"r", "g", "b", "a"}. Content may also give a vector as
/// [x, y, z] and a colour as "#RRGGBB". A curve is one number, or a list of [time, value] points, joined smoothly, or
/// of [time, value, slope in, slope out] keys.
namespace engine {

ENGINE_DECLARE_JSON_CODEC(Vec2);
ENGINE_DECLARE_JSON_CODEC(Vec3);
ENGINE_DECLARE_JSON_CODEC(Vec4);
ENGINE_DECLARE_JSON_CODEC(Quat);
ENGINE_DECLARE_JSON_CODEC(Color);
ENGINE_DECLARE_JSON_CODEC(Curve);

} // namespace engine
