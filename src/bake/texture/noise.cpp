/*
 * Sums ever finer layers of noise, each blended from pseudo-random numbers hashed from its cells'
 * corners, and divides by the summed strengths to keep the range.
 */
#include "bake/texture/noise.h"

#include "engine/base/random.h"

namespace bake {
namespace {

float Layer(Vec2 place, IVec2 cells, uint32_t seed) {
    const Vec2 scaled = glm::fract(place) * Vec2(cells);
    const Vec2 within = glm::fract(scaled);
    // The remainder wraps the corner past the last cell round to the first: with 8 cells, corner 8
    // is corner 0, so opposite edges meet.
    const auto corner = [&](int x, int y) { return Speckle((IVec2(scaled) + IVec2(x, y)) % cells, seed); };
    return SmoothStep(SmoothStep(corner(0, 0), corner(1, 0), within.x),
                      SmoothStep(corner(0, 1), corner(1, 1), within.x), within.y);
}

} // namespace

float Noise::At(Vec2 place) const {
    float sum = 0;
    float total = 0;
    float strength = 1;
    for (int layer = 0; layer < layers; ++layer) {
        sum += strength * Layer(place, cells << layer, seed * 31 + layer);
        total += strength;
        strength *= roughness;
    }
    return sum / total;
}

float Speckle(IVec2 cell, uint32_t seed) {
    // Without the unsigned cast, a negative y would spread its sign bits over x.
    const uint64_t place = static_cast<uint64_t>(cell.x) << 32 | static_cast<uint32_t>(cell.y);
    return Random(Random(place).Bits() + seed).Value();
}

} // namespace bake
