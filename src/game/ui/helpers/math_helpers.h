#pragma once

#include "engine/math/math.h"
#include "game/prelude.h"

#include <fmt/format.h>

#include <numeric>
#include <span>

namespace game {

inline Vec3 ExtractPosition(const Mat4& matrix) {
    return matrix[3];
}

inline Quat ExtractRotation(const Mat4& matrix) {
    return LookRotation(matrix[2], matrix[1]);
}

inline Vec3 ExtractScale(const Mat4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

/// The factor that makes one box just fit another. An axis without a size asks for 1.
inline float CalculateScaleToFit(Vec3 currentSize, Vec3 targetSize) {
    const auto ratio = [&](int i) { return currentSize[i] > 0 ? targetSize[i] / currentSize[i] : 1; };
    return std::min({ratio(0), ratio(1), ratio(2)});
}

/// Zero for none.
inline Vec3 CenterOfVectors(std::span<const Vec3> vectors) {
    return std::accumulate(vectors.begin(), vectors.end(), Vec3()) / std::max<float>(vectors.size(), 1);
}

/// Carries `value` from one range to another, also beyond their ends.
constexpr float LinearInterpolation(float from1, float to1, float from2, float to2, float value) {
    return LerpUnclamped(from2, to2, (value - from1) / (to1 - from1));
}

inline std::string Print(Vec3 vector) {
    return fmt::format("({:.4g}, {:.4g}, {:.4g})", vector.x, vector.y, vector.z);
}

} // namespace game
