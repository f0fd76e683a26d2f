/*
 * Computes white pictures whose alpha alone carries the shape. Spot, Slab and Glare are made on
 * first use and shared from then on.
 */
#include "engine/render/drawables/soft_textures.h"

namespace engine::soft_textures {
namespace {

constexpr int side = 64;

/// `opacity` is given points from -1 to 1.
std::shared_ptr<Texture> Make(float (*opacity)(Vec2)) {
    Image image({side, side});
    // Pixels 0 and 63 land exactly on -1 and 1, so a shape that is clear at that distance is clear
    // in the outermost pixels.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.Set(x, y, colors::white.WithAlpha(opacity(Vec2(x, y) * (2.0f / (side - 1)) - 1.0f)));
    return std::make_shared<Texture>(std::move(image), Texture::Settings{.repeats = false, .mipmaps = false});
}

} // namespace

const std::shared_ptr<Texture>& Spot() {
    static const auto spot = Make([](Vec2 point) { return SmoothStep(1, 0, glm::length(point)); });
    return spot;
}

const std::shared_ptr<Texture>& Slab() {
    constexpr float core = 0.5f;
    // Opacity falls with the distance from an inner square, which rounds the corners: (0.75, 0) is
    // 0.25 outside it, half of the way to clear.
    static const auto slab = Make(
        [](Vec2 point) { return SmoothStep(1, 0, glm::length(glm::max(glm::abs(point) - core, 0.0f)) / (1 - core)); });
    return slab;
}

std::shared_ptr<Texture> Footprint(Vec2 size, float fade) {
    const Vec2 half = size / 2.0f;
    // A fade wider than half the size leaves no solid core along that axis, rather than a negative
    // one.
    const Vec2 core = glm::max(half - fade, 0.0f);
    Image image({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Working in metres keeps the fade equally wide on all sides, though the square
            // picture is stretched over an oblong. With a size of 2 by 4 and a fade of 0.5, it
            // starts 0.5 metres from the middle in x and 1.5 in y.
            const Vec2 metres = (Vec2(x, y) * (2.0f / (side - 1)) - 1.0f) * half;
            const float outside = glm::length(glm::max(glm::abs(metres) - core, 0.0f)) / fade;
            image.Set(x, y, colors::white.WithAlpha(SmoothStep(1, 0, outside)));
        }
    return std::make_shared<Texture>(std::move(image), Texture::Settings{.repeats = false, .mipmaps = false});
}

const std::shared_ptr<Texture>& Glare() {
    static const auto glare = Make([](Vec2 point) {
        const float nearness = Clamp01(1 - glm::length(point));
        // The square makes the wide halo and the sixth power the core: halfway out they give about
        // 0.14 and 0.016.
        return 0.55f * nearness * nearness + std::pow(nearness, 6.0f);
    });
    return glare;
}

} // namespace engine::soft_textures
