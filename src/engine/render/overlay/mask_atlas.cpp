/*
 * Packs white masks for glyphs and rounded corners into one texture, each made on first request
 * and afterwards found by a packed key. Glyph and Corner work out the coverage and pass it to
 * Store, which fills shelves from left to right. When no room is left, Store raises a flag and the
 * blank result stays cached until Clear starts afresh. Clear also empties the maps, which ends the
 * life of the references handed out.
 */
#include "engine/render/overlay/mask_atlas.h"

namespace engine {
namespace {

constexpr int side = 2048;
constexpr Color blank{1, 1, 1, 0}; // white, so that filtering does not darken the edges

/// From a point that lies `inward` of the two edges to the shape's outline; negative inside.
float SignedDistance(Vec2 inward, float radius) {
    const Vec2 beyond = radius - inward;
    // With a radius of 8, the point (0, 0) gives 11.3 - 8 = 3.3, (8, 0) gives 0 on the edge, and
    // (20, 20) gives -12 - 8 = -20.
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float Coverage(float distance, float stroke, float blur) {
    if (blur > 0)
        return SmoothStep(0, 1, InverseLerp(blur, -blur, distance));
    // A stroke takes away the same shape shrunk by its width, which leaves a ring.
    return Clamp01(0.5f - distance) - (stroke > 0 ? Clamp01(0.5f - distance - stroke) : 0);
}

} // namespace

MaskAtlas::MaskAtlas() : texture(Image({side, side}), {.repeats = false, .mipmaps = false}) {
    Clear();
}

const MaskAtlas::Mask& MaskAtlas::Glyph(const std::shared_ptr<Font>& font, char32_t character, float pixelSize) {
    const uint64_t quarters = std::max(RoundToInt(pixelSize * 4), 1);
    // The font's number starts at bit 56 and the size in quarter pixels at bit 32, above the
    // character, so 12.25 pixels is stored as 49.
    const auto [entry, isNew] = glyphs.try_emplace(NumberOf(font) << 56 | quarters << 32 | character);
    if (isNew) {
        const Font::Glyph glyph = font->Rasterise(character, quarters / 4.0f);
        const Vec2 corner(glyph.bearing.x - 1, glyph.bearing.y - glyph.size.y - 1);
        if (glyph.size.x > 0)
            entry->second = {Store(glyph.size, glyph.coverage), Rect::At(corner, glyph.size + 2)};
    }
    return entry->second;
}

const MaskAtlas::Mask& MaskAtlas::Corner(int radius, float stroke, int blur) {
    const uint64_t quarters = RoundToInt(stroke * 4);
    const auto [entry, isNew] = corners.try_emplace(quarters << 32 | radius << 16 | blur);
    if (!isNew)
        return entry->second;

    const int inside = std::max({radius, blur, static_cast<int>(std::ceil(stroke))}) + 1;
    const int size = blur + inside + 1; // with one more texel, for filtering at the inner edges
    Bytes coverage;
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            coverage.push_back(RoundToInt(
                255 * Coverage(SignedDistance(Vec2(x, y) + 0.5f - Vec2(blur), radius), quarters / 4.0f, blur)));

    Rect uv = Store({size, size}, coverage);
    // Two texels come off the top and right: the border and the extra one for filtering. Radius 8
    // without stroke or blur gives a size of 10, matching bounds from -1 to 9.
    uv.max -= 2.0f / side;
    return entry->second = {uv, {Vec2(-blur - 1), Vec2(inside)}};
}

void MaskAtlas::Clear() {
    fonts.clear();
    glyphs.clear();
    corners.clear();
    pen = {};
    shelfHeight = 0;
    full = false;
    solid = Store({4, 4}, Bytes(16, 255)).Center();
}

// The place that is given includes a blank border of one texel.
Rect MaskAtlas::Store(IVec2 size, const Bytes& coverage) {
    Image patch(size + 2, blank);
    if (pen.x + patch.Width() > side)
        pen = {0, pen.y + std::exchange(shelfHeight, 0)};
    if (pen.y + patch.Height() > side) {
        full = true;
        return {};
    }

    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            patch.At(x + 1, y + 1).a = coverage[y * size.x + x];
    texture.Update(patch, pen);

    const Vec2 corner(pen.x, side - pen.y - patch.Height());
    pen.x += patch.Width();
    shelfHeight = std::max(shelfHeight, patch.Height());
    return Rect::At(corner / Vec2(side), Vec2(patch.Size()) / Vec2(side));
}

// Numbers stay valid until Clear because fonts are only appended, and the shared pointer keeps a
// font's address from being reused by another.
uint64_t MaskAtlas::NumberOf(const std::shared_ptr<Font>& font) {
    if (const auto known = std::ranges::find(fonts, font); known != fonts.end())
        return known - fonts.begin();
    fonts.push_back(font);
    return fonts.size() - 1;
}

} // namespace engine
