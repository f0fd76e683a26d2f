/*
 * Paints a sprite into its rectangle in the way its type asks for, then an optional outline on
 * top. `Paint` settles area and brush once and hands them to one of the painter's methods or to
 * the tiled or filled variant. Partial fills draw the whole sprite under cuts, which are cleared
 * again before anything else is drawn.
 */
#include "engine/ui/graphics/ui_image.h"

#include "engine/ui/graphics/painter.h"

namespace engine {

UiImage::UiImage(Sprite sprite, Color color) : sprite(std::move(sprite)) {
    this->color = color;
}

void UiImage::Paint(Painter& painter) {
    const Rect area = Area();
    const Color shown = color * tint;
    const Brush brush = gradient ? Brush(shown * gradient->from, shown * gradient->to, area, gradient->angle) : shown;
    const auto* picture = std::get_if<Sprite::Picture>(&sprite.content);

    // Slicing and tiling need a picture; other sprites, and a fill of 1 or more, end in the plain
    // `Draw`.
    if (type == ImageType::Sliced && picture)
        painter.DrawSliced(*picture, area, brush, texelsPerUnit > 0 ? texelsPerUnit : 1, fillCenter);
    else if (type == ImageType::Tiled && picture)
        PaintTiled(painter, area, brush);
    else if (type == ImageType::Filled && fillAmount < 1)
        PaintFilled(painter, area, brush);
    else
        painter.Draw(sprite, area, brush);

    if (outline) {
        const auto* shape = std::get_if<Sprite::Shape>(&sprite.content);
        painter.Draw(Sprite::Outline(shape ? shape->radius : 0, outline->width), area, outline->color);
    }
}

Rect UiImage::Area() const {
    const Rect rect = GetRect().LocalRect();
    const Vec2 natural = sprite.PictureSize();
    if (!preserveAspect || natural.x * natural.y == 0)
        return rect;
    // The smaller ratio fits both ways: 200 by 100 in a square of 100 becomes 100 by 50, centred.
    const Vec2 size = natural * std::min(rect.Width() / natural.x, rect.Height() / natural.y);
    return Rect::At(rect.Center() - size / 2.0f, size);
}

void UiImage::PaintTiled(Painter& painter, const Rect& area, const Brush& brush) const {
    Sprite::Picture repeated = std::get<Sprite::Picture>(sprite.content);
    // An area 300 wide with 100 texels at 1 per unit gets uvs up to 3, which counts on a texture
    // that repeats.
    repeated.uv = {{}, area.Size() * (texelsPerUnit > 0 ? texelsPerUnit : 1) / sprite.PictureSize()};
    painter.Draw({repeated}, area, brush);
}

void UiImage::PaintFilled(Painter& painter, const Rect& area, const Brush& brush) const {
    if (fillAmount <= 0)
        return;
    if (fillMethod != FillMethod::Radial360) {
        Vec2 direction;
        direction[fillMethod == FillMethod::Vertical] = fillOrigin == 0 ? 1 : -1;
        // The cut lies at the end of the fill and keeps the side it started from: 0.25 of a width
        // of 200 from the left cuts 50 left of the centre.
        painter.Cut(area.Center() + direction * area.Size() * (fillAmount - 0.5f), -direction);
        painter.Draw(sprite, area, brush);
        return painter.ClearCuts();
    }

    // Two cuts bound a wedge of up to half a turn, so more than that takes two wedges.
    const float turn = fillClockwise ? -1 : 1;
    // The direction in which the fill moves at that fraction. Clockwise from the bottom it starts
    // at -180 degrees, to the left.
    const auto onward = [&](float fraction) {
        const float angle = Radians(90.0f * (fillOrigin - 1) + turn * (360 * fraction + 90));
        return Vec2(std::cos(angle), std::sin(angle));
    };
    // An amount of 0.75 draws the wedges 0 to 0.5 and 0.5 to 0.75.
    for (float start = 0; start < fillAmount; start += 0.5f) {
        painter.Cut(area.Center(), onward(start));
        painter.Cut(area.Center(), -onward(std::min(start + 0.5f, fillAmount)));
        painter.Draw(sprite, area, brush);
        painter.ClearCuts();
    }
}

} // namespace engine
