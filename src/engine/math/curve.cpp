/*
 * Builds curves from keys and evaluates them as cubic Hermite pieces. `Linear` fills in the slopes
 * between neighbouring points, and `Smooth` then replaces the inner slopes of that result.
 * `Evaluate` relies on the constructor having sorted the keys.
 */
#include "engine/math/curve.h"

namespace engine {

Curve::Curve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    // Stable, so keys that share a time keep their given order and form a step.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Linear(std::vector<Vec2> points) {
    std::vector<Key> unsorted;
    for (const Vec2 point : points)
        unsorted.push_back({point.x, point.y});

    Curve curve(std::move(unsorted));
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key& before = curve.keys[i - 1];
        Key& after = curve.keys[i];
        // Keys at the same time would divide by zero, so the slopes facing each other there stay
        // 0.
        if (after.time > before.time)
            before.outSlope = after.inSlope = (after.value - before.value) / (after.time - before.time);
    }
    return curve;
}

Curve Curve::Smooth(std::vector<Vec2> points) {
    Curve curve = Linear(std::move(points));
    for (size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        // The harmonic mean of the two slopes is gentle enough not to overshoot; a peak or a dip is level.
        Key& key = curve.keys[i];
        const float product = key.inSlope * key.outSlope;
        // Slopes of 1 and 3 become 2 * 3 / 4 = 1.5.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // This finds the first key strictly later than `time`, so `span` below is above zero, and at a
    // shared time the last key wins.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return after->value;
    const Key& before = after[-1];
    if (after == keys.end())
        return before.value;

    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    // `SmoothStep` is the Hermite curve with level ends; this term adds what the two slopes
    // contribute and vanishes at both keys.
    const float bend = t * (1 - t) * ((1 - t) * before.outSlope - t * after->inSlope);
    return SmoothStep(before.value, after->value, t) + span * bend;
}

} // namespace engine
