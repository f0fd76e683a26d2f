#pragma once

#include "bake/mesh/outline.h"
#include "engine/assets/font.h"
#include "engine/assets/image.h"
#include "engine/math/geometry.h"

#include <functional>

namespace bake {

/// What a shape is filled with: one colour, or a colour for each place, in pixels.
struct Brush {
    Brush(Color color) : at([color](Vec2) { return color; }) {}
    template <std::invocable<Vec2> Function>
    Brush(Function function) : at(std::move(function)) {}

    static Brush Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);

    std::function<Color(Vec2)> at;
};

struct TextStyle {
    float size = 32;           ///< pixels
    float anchor = 0.5f;       ///< the point is at the line's left end at 0, and at its right end at 1
    float spacing = 0;         ///< pixels added between letters
    float maxWidth = infinity; ///< a longer line is set smaller
};

/// Paints a picture with smooth edges. Places are in pixels from the top left corner, and each call paints over what
/// is there.
class Canvas {
public:
    explicit Canvas(IVec2 size, Color background = colors::clear);

    Vec2 Size() const { return size; }

    void Fill(const Brush& brush);
    void FillRect(const Rect& rect, const Brush& brush, float cornerRadius = 0);
    /// The line lies inside the rectangle.
    void StrokeRect(const Rect& rect, float width, const Brush& brush, float cornerRadius = 0);
    void FillCircle(Vec2 centre, float radius, const Brush& brush);
    void FillOutline(const Outline& outline, const Brush& brush);
    /// With round ends and joints.
    void Stroke(const Outline& line, float width, const Brush& brush, Ends ends = Ends::Open);
    /// Any shape within `area`, given by the distance to its edge, negative inside. The edge fades over `softness`.
    void FillShape(const Rect& area, const std::function<float(Vec2)>& distance, const Brush& brush,
                   float softness = 1);

    /// One line, with the middle of its capitals at the height of `at`.
    void Text(const Font& font, std::string_view text, Vec2 at, const TextStyle& style, const Brush& brush);
    /// One character, such as those of "Fonts/Icons", centred by its ink.
    void Icon(const Font& font, char32_t character, Vec2 centre, float height, const Brush& brush);

    Image ToImage() const;

private:
    void Paint(IVec2 pixel, const Brush& brush, float coverage);
    void Stamp(const Font::Glyph& glyph, Vec2 corner, const Brush& brush);

    IVec2 size;
    std::vector<Vec4> pixels; ///< sRGB, not premultiplied
};

} // namespace bake
