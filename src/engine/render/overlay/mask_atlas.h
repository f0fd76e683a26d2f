#pragma once

#include "engine/assets/font.h"
#include "engine/math/geometry.h"
#include "engine/render/texture.h"

#include <unordered_map>

namespace engine {

/// One texture of white masks, each made at the size at which it is shown: glyphs, icons and the corners of rounded
/// shapes. A whole screen is thereby crisp at any scale, and drawn by the cheapest of shaders in one batch.
class MaskAtlas {
public:
    struct Mask {
        Rect uv;
        Rect bounds; ///< pixels from a glyph's pen, or from a shape's bottom left corner
    };

    MaskAtlas();

    const Mask& Glyph(const std::shared_ptr<Font>& font, char32_t character, float pixelSize);
    /// The bottom left corner of a rounded shape, out to where its edges run straight. With a `stroke` it is only an
    /// outline, and with a `blur` its edge fades that far to either side.
    const Mask& Corner(int radius, float stroke, int blur);
    /// A place that is wholly white.
    Vec2 Solid() const { return solid; }

    const Texture& GetTexture() const { return texture; }
    /// Whether a mask has found no room, and came out blank.
    bool IsFull() const { return full; }
    void Clear();

private:
    Rect Store(IVec2 size, const Bytes& coverage);
    uint64_t NumberOf(const std::shared_ptr<Font>& font);

    Texture texture;
    std::vector<std::shared_ptr<Font>> fonts;
    std::unordered_map<uint64_t, Mask> glyphs;
    std::unordered_map<uint64_t, Mask> corners;
    Vec2 solid;
    IVec2 pen;
    int shelfHeight = 0;
    bool full = false;
};

} // namespace engine
