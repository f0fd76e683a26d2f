/*
 * Computes the city's ground, roof and water pictures pixel by pixel, and writes them together
 * with the picture of the plants. Each painter is given a place in the unit square, used for
 * smooth noise, and a whole pixel, used for grain and for patterns of fixed size. `BakeGround`
 * holds the list of names and colours.
 */
#include "bake/city/plants.h"
#include "bake/job.h"
#include "bake/texture/canvas.h"
#include "bake/texture/noise.h"

namespace bake {
namespace {

/// A picture that tiles, from the colour at each place of the unit square and at each pixel.
Bytes Tile(int size, const std::function<Color(Vec2 place, IVec2 pixel)>& colorAt) {
    Canvas canvas{IVec2(size)};
    canvas.Fill([&](Vec2 at) { return colorAt(at / static_cast<float>(size), IVec2(at)); });
    return canvas.ToImage().ToPng();
}

/// Blotches with grain over them.
Bytes Mottled(Color dark, Color light, float grain, uint32_t seed) {
    const Noise blotches{.cells = IVec2(4), .layers = 5, .roughness = 0.65f, .seed = seed};
    return Tile(256, [&](Vec2 place, IVec2 pixel) {
        // `grain` is the share of the fine speckle: at 0.4, blotches make up the other 0.6.
        return Lerp(dark, light, Lerp(blotches.At(place), Speckle(pixel, seed), grain));
    });
}

Bytes Paving() {
    constexpr int size = 256;
    constexpr int slab = size / 4;
    const Noise stains{.cells = IVec2(5), .seed = 2};
    return Tile(size, [&](Vec2 place, IVec2 pixel) {
        const bool isJoint = pixel.x % slab == 0 || pixel.y % slab == 0;
        // Dividing by the slab size gives the same index to a whole slab, and so one tone for
        // each. The three weights add up to 1.
        const float light = 0.35f * Speckle(pixel / slab) + 0.45f * stains.At(place) + 0.2f * Speckle(pixel);
        return isJoint ? Color::Rgb(0x8c847c) : Lerp(Color::Rgb(0xb0a89c), Color::Rgb(0xd4ccc0), light);
    });
}

/// Grey, to be tinted.
Bytes RoofTiles() {
    // Both sides have to divide the picture's size, or the pattern would break at its edges. In
    // 128 pixels there are 8 tiles across and 4 down.
    constexpr IVec2 tile(16, 32);
    return Tile(128, [&](Vec2, IVec2 pixel) {
        // Brightest along the middle of each tile and towards its lower end, which makes it look
        // rounded and overlapped by the one above.
        const Vec2 within = Vec2(pixel % tile) / Vec2(tile);
        const float light = (0.55f + 0.45f * std::sin(pi * within.x)) * (0.7f + 0.3f * within.y) *
                            (0.85f + 0.15f * Speckle(pixel / tile));
        return Lerp(Color::Rgb(0x585050), colors::white, light);
    });
}

/// `phase` runs from 0 to 1 through a cycle of the waves.
Bytes Water(float phase) {
    const Noise waves{.cells = {10, 4}, .layers = 3, .seed = 7};
    return Tile(128, [&](Vec2 place, IVec2) {
        // Moves around a circle, so the last frame leads back into the first. The two samples sway
        // in opposite directions, so the pattern changes shape instead of just sliding.
        const Vec2 sway = OnCircle(phase * 360, 0.012f);
        const float height = (waves.At(place + sway) + waves.At(place + 0.43f - sway)) / 2;
        // Stretches heights between 0.3 and 0.75 over the full range of colours.
        return Lerp(Color::Rgb(0x0c5878), Color::Rgb(0x40a8b4), SmoothStep(0, 1, (height - 0.3f) / 0.45f));
    });
}

void BakeGround(Output& output) {
    constexpr int waterFrames = 16;
    const auto add = [&](const std::string& name, Bytes picture) {
        output.Add("City/Surfaces/" + name + ".png", std::move(picture));
    };
    add("Asphalt", Mottled(Color::Rgb(0x505054), Color::Rgb(0x787674), 0.4f, 1));
    add("Grass", Mottled(Color::Rgb(0x40702c), Color::Rgb(0x94ac4c), 0.4f, 2));
    add("Sand", Mottled(Color::Rgb(0xd0b484), Color::Rgb(0xf4e0b4), 0.35f, 3));
    add("Paving", Paving());
    add("RoofTiles", RoofTiles());
    add("Plants", PaintPlants().ToPng());
    add("Patch", Tile(64, [](Vec2 place, IVec2) {
            // Fully clear from about 0.49 off the centre, just inside the edge, so a patch shows
            // no square outline.
            return colors::white.WithAlpha(SmoothStep(1, 0, glm::length(place - 0.5f) * 2.05f));
        }));
    for (int frame = 0; frame < waterFrames; ++frame)
        output.Add(fmt::format("City/Water/{}.png", frame), Water(static_cast<float>(frame) / waterFrames));
}

const Recipe recipe([] { return std::vector<Job>{{"city ground pictures", {}, &BakeGround}}; });

} // namespace

} // namespace bake
