#include "bake/job.h"
#include "bake/texture/canvas.h"

namespace bake {
namespace {

constexpr int side = 256; ///< pixels
constexpr Color shade{0.25f, 0.25f, 0.25f};

float Wave(float turns) {
    return std::sin(2 * pi * turns);
}

/// How much of the paint is darkened at a place in the unit square. Each repeats without a seam.
using Pattern = float (*)(Vec2);

float Stripes(Vec2 at) {
    return 0.5f + 8 * (Wave(at.y * 2) * Wave(at.y * 6) - 0.2f);
}

float Fade(Vec2 at) {
    return 0.5f + 0.5f * Wave(at.y);
}

float Ripples(Vec2 at) {
    return 0.5f + 5 * Wave(at.y * 4 + 0.4f * Wave(at.x * 2));
}

float Diamonds(Vec2 at) {
    return 0.5f + 12 * Wave((at.x + at.y) * 2) * Wave((at.x - at.y) * 2);
}

float Scales(Vec2 at) {
    const Vec2 cell = glm::fract(at * 4.0f) - 0.5f;
    const float fromUpper = glm::length(cell + Vec2(0, 0.5f));
    const float fromCorner = glm::length(Vec2(0.5f - std::abs(cell.x), cell.y));
    const float fromLower = glm::length(cell - Vec2(0, 0.5f));
    const float radius = fromUpper < 0.5f ? fromUpper : fromCorner < 0.5f ? fromCorner : fromLower;
    return std::pow(2 * radius, 3.0f);
}

float Lace(Vec2 at) {
    const float bloom = Wave(at.x * 3) * Wave(at.y * 3) + 0.4f * Wave(at.x * 9) * Wave(at.y * 9);
    return 0.5f + 2 * Wave(bloom * 1.5f);
}

// Builds store a pattern by its place in this list.
constexpr Pattern patterns[] = {&Stripes, &Fade, &Ripples, &Diamonds, &Scales, &Lace};

void BakePatterns(Output& output) {
    for (size_t i = 0; i < std::size(patterns); ++i) {
        Canvas canvas({side, side});
        canvas.Fill([&](Vec2 pixel) { return Lerp(colors::white, shade, patterns[i](pixel / canvas.Size())); });
        output.Add(fmt::format("TileTextures/{}.png", i), canvas.ToImage().ToPng());
    }
}

const Recipe recipe([] { return std::vector<Job>{{"paint patterns", {}, &BakePatterns}}; });

} // namespace
} // namespace bake
