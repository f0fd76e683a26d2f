#pragma once

#include "engine/math/math.h"

#include <vector>

namespace engine {

/// A function of one number, drawn through keys. Before the first key and after the last it keeps their values;
/// with no keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    /// Straight lines between points of (time, value).
    static Curve Linear(std::vector<Vec2> points);
    /// A smooth line through the points that never overshoots them.
    static Curve Smooth(std::vector<Vec2> points);
    static Curve Constant(float value) { return Linear({{0, value}}); }

    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

} // namespace engine
