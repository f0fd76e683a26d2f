/*
 * Paints shapes and text with soft edges onto a grid of float pixels. Each filled or stroked shape
 * is described by a signed distance, negative inside, which one shared loop turns into coverage
 * for each pixel; text and icons bring their coverage from the font instead. Both ways end in the
 * same blending step, which asks the brush for a colour at the pixel's centre. Later calls paint
 * over earlier ones.
 */
#include "bake/texture/canvas.h"

#include "engine/base/text/text.h"

namespace bake {
namespace {

// For a rectangle from 0 to 10 with corners of 2, the centre gives -3 - 2 = -5, and the point (10,
// 5) gives 2 - 2 = 0, being on the edge.
float DistanceToRect(const Rect& rect, float cornerRadius, Vec2 point) {
    const Vec2 beyond = glm::abs(point - rect.Center()) - rect.Size() / 2.0f + cornerRadius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
}

Rect Around(const Outline& points, float margin) {
    Rect area{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2 point : points)
        area = {glm::min(area.min, point - margin), glm::max(area.max, point + margin)};
    return area;
}

} // namespace

Brush Brush::Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    // Projects the place onto the line between the two points, giving 0 at `from` and 1 at `to`.
    // The points must differ, as their squared distance is the divisor.
    return [=](Vec2 at) {
        return Lerp(fromColor, toColor, glm::dot(at - from, to - from) / glm::dot(to - from, to - from));
    };
}

Canvas::Canvas(IVec2 size, Color background)
    : size(size), pixels(static_cast<size_t>(size.x) * size.y, background.Channels()) {}

void Canvas::Fill(const Brush& brush) {
    FillRect({{}, size}, brush);
}

void Canvas::FillRect(const Rect& rect, const Brush& brush, float cornerRadius) {
    FillShape(rect, std::bind_front(DistanceToRect, rect, cornerRadius), brush);
}

void Canvas::StrokeRect(const Rect& rect, float width, const Brush& brush, float cornerRadius) {
    const auto distance = [&](Vec2 at) {
        // Moves the stroke wholly inside the rectangle: with a width of 4, distances 0 and -4 are
        // its edges and -2 its middle. So the rectangle itself is area enough.
        return std::abs(DistanceToRect(rect, cornerRadius, at) + width / 2) - width / 2;
    };
    FillShape(rect, distance, brush);
}

void Canvas::FillCircle(Vec2 centre, float radius, const Brush& brush) {
    // With corners as large as half its side, a square is a circle.
    FillRect({centre - radius, centre + radius}, brush, radius);
}

void Canvas::FillOutline(const Outline& outline, const Brush& brush) {
    FillShape(Around(outline, 0), [&](Vec2 at) { return SignedDistance(outline, at); }, brush);
}

void Canvas::Stroke(const Outline& line, float width, const Brush& brush, Ends ends) {
    // An open line is an outline that goes there and back.
    Outline loop = line;
    // Distances are taken to a closed outline. Coming back the same way keeps the closing edge
    // from drawing a line between the two ends.
    if (ends == Ends::Open)
        loop.insert(loop.end(), line.rbegin(), line.rend());
    FillShape(Around(line, width), [&](Vec2 at) { return std::abs(SignedDistance(loop, at)) - width / 2; }, brush);
}

void Canvas::FillShape(const Rect& area, const std::function<float(Vec2)>& distance, const Brush& brush,
                       float softness) {
    const IVec2 first = glm::clamp(area.min - softness, Vec2(0), Size());
    // The end is exclusive and conversion to whole numbers cuts fractions off, hence the extra 1.
    const IVec2 end = glm::clamp(area.max + softness + 1.0f, Vec2(0), Size());
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            Paint({x, y}, brush, Clamp01(0.5f - distance(Vec2(x, y) + 0.5f) / softness));
}

void Canvas::Text(const Font& font, std::string_view text, Vec2 at, const TextStyle& style, const Brush& brush) {
    const std::u32string characters = DecodeUtf8(text);
    const float natural = font.Width(text, style.size) + style.spacing * (std::ssize(characters) - 1);
    // Size and spacing shrink alike: text 300 wide with a limit of 200 is drawn at two thirds of
    // both.
    const float shrink = natural > style.maxWidth ? style.maxWidth / natural : 1;
    const float height = style.size * shrink;

    // The pen is on the baseline. As y runs downwards, half the height of a capital below `at`
    // centres capitals on it.
    Vec2 pen = at + Vec2(-natural * shrink * style.anchor, font.MetricsAt(height).capHeight / 2);
    for (size_t i = 0; i < characters.size(); ++i) {
        if (i > 0)
            pen.x += font.Kerning(characters[i - 1], characters[i], height) + style.spacing * shrink;
        const Font::Glyph glyph = font.Rasterise(characters[i], height);
        Stamp(glyph, pen + Vec2(glyph.bearing.x, -glyph.bearing.y), brush);
        pen.x += glyph.advance;
    }
}

void Canvas::Icon(const Font& font, char32_t character, Vec2 centre, float height, const Brush& brush) {
    const Font::Glyph glyph = font.Rasterise(character, height);
    Stamp(glyph, centre - Vec2(glyph.size) / 2.0f, brush);
}

Image Canvas::ToImage() const {
    Image image(size);
    std::ranges::transform(pixels, image.Pixels().begin(), [](Vec4 pixel) { return Pixel::From(Color(pixel)); });
    return image;
}

void Canvas::Paint(IVec2 pixel, const Brush& brush, float coverage) {
    if (coverage <= 0 || pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y)
        return;
    Vec4& below = pixels[static_cast<size_t>(pixel.y) * size.x + pixel.x];
    const Vec4 above = brush.at(Vec2(pixel) + 0.5f).Channels();
    const float cover = above.a * coverage;
    const float alpha = cover + below.a * (1 - cover);
    // Colours aren't multiplied by alpha, so the new one is weighted by its share of the resulting
    // alpha. Half cover over an empty pixel gives a share of 1, the pure new colour, at alpha 0.5.
    // A resulting alpha of 0 would divide by zero.
    below = Vec4(Lerp(Vec3(below), Vec3(above), alpha > 0 ? cover / alpha : 1), alpha);
}

void Canvas::Stamp(const Font::Glyph& glyph, Vec2 corner, const Brush& brush) {
    for (int y = 0; y < glyph.size.y; ++y)
        for (int x = 0; x < glyph.size.x; ++x)
            Paint(IVec2(glm::round(corner)) + IVec2(x, y), brush, glyph.coverage[y * glyph.size.x + x] / 255.0f);
}

} // namespace bake
