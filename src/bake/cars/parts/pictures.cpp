#include "bake/cars/parts/pictures.h"

#include "bake/fonts/fonts.h"
#include "bake/texture/canvas.h"

namespace bake {

void PlateDesign::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("top", top);
    fields.Required("bottom", bottom);
    fields.Required("textColor", textColor);
    fields("heading", heading);
    fields("motto", motto);
}

Image DrawPlate(const PlateDesign& design) {
    const Font font(ReadFile(FontFile("Fonts/TextBold")));
    Canvas canvas({256, 128});
    canvas.Fill(Brush::Gradient({0, 0}, design.top, {0, 80}, design.bottom));
    canvas.StrokeRect({{3, 3}, {253, 125}}, 2.5f, design.textColor, 9);
    canvas.Text(font, design.heading, {128, 20}, {.size = 18, .spacing = 2, .maxWidth = 176}, design.textColor);
    canvas.Text(font, design.motto, {128, 110}, {.size = 13, .spacing = 2, .maxWidth = 200}, design.textColor);
    for (const float x : {24.0f, 232.0f})
        canvas.FillCircle({x, 19}, 4.5f, Color::Rgb(0xb8bac0));
    return canvas.ToImage();
}

Image DrawBadge(std::string_view name) {
    const Font font(ReadFile(FontFile("Fonts/Logo")));
    const TextStyle style{.size = 54, .maxWidth = 244};
    Canvas canvas({256, 64}, colors::white.WithAlpha(0));
    canvas.Text(font, name, {129, 34}, style, colors::black.WithAlpha(0.7f));
    canvas.Text(font, name, {128, 31}, style, Brush::Gradient({0, 20}, colors::white, {0, 56}, Color::Rgb(0xb4b8c0)));
    return canvas.ToImage();
}

Image DrawLenses() {
    constexpr float side = 128;
    const auto ripple = [](float place, float period) { return 0.5f + 0.5f * std::cos(2 * pi * place / period); };
    Canvas canvas({2 * side, side});
    canvas.Fill([&](Vec2 at) {
        const Vec2 place = Vec2(Repeat(at.x, side), at.y) / (side / 2) - 1.0f;
        const float radius = glm::length(place);
        const float light = at.x < side
                                ? Lerp(1, 0.5f, radius * radius * radius) -
                                      0.22f * ripple(radius, 0.42f) * (radius > 0.2f) - 0.14f * ripple(place.x, 0.14f)
                                : Lerp(1, 0.62f, radius * radius / 1.5f) - 0.2f * ripple(place.x, 0.125f) -
                                      0.14f * ripple(place.y, 0.33f);
        return Color(light, light, light);
    });
    return canvas.ToImage();
}

} // namespace bake
