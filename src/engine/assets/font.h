#pragma once

#include "engine/base/bytes.h"
#include "engine/math/math.h"

#include <memory>
#include <string>

namespace engine {

/// A typeface. Every measure is in pixels at the given `size`, the height of the em square, and is exactly
/// proportional to it, so text wraps alike at every scale. Any thread may use it.
class Font {
public:
    struct Metrics {
        float ascent = 0;  ///< above the baseline
        float descent = 0; ///< below the baseline, positive
        float lineHeight = 0;
        float capHeight = 0;
    };

    struct Glyph {
        IVec2 size;
        IVec2 bearing; ///< from the pen on the baseline to the top left corner, with y up
        float advance = 0;
        Bytes coverage; ///< a byte a pixel, row by row from the top
    };

    /// Throws when the bytes are no scalable font.
    explicit Font(Bytes file);
    ~Font();

    static constexpr std::string_view extensions[] = {".ttf", ".otf"};
    static std::shared_ptr<Font> Decode(Bytes file, const std::string& address);

    bool Has(char32_t character) const;
    Metrics MetricsAt(float size) const;
    float Advance(char32_t character, float size) const;
    /// To add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right, float size) const;
    /// Of one line of UTF-8.
    float Width(std::string_view text, float size) const;
    /// A character that the font lacks gives its placeholder.
    Glyph Rasterise(char32_t character, float size) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

} // namespace engine
