/*
 * Draws a button's picture from rounded shapes. Show keeps the sprite and hands its text to the
 * lettering; Paint then draws a cap for a key or pill, or four parts for the face buttons and the
 * direction pad.
 */
#include "game/input/hints/button_image.h"

#include "engine/ui/graphics/painter.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

constexpr float letteringMargin = 14;
constexpr float capRadius = 10;
constexpr float capDepth = 4;
constexpr Color capTop = Color::Rgb(0x4a5163);
constexpr Color capBottom = Color::Rgb(0x343a49);
constexpr Color capSide = Color::Rgb(0x0c0e14);

void PaintCap(Painter& painter, const Rect& area, float radius) {
    // The lowest 4 units are left uncovered, so the side colour shows there as the cap's
    // thickness.
    const Rect face = Insets{.bottom = capDepth}.Shrink(area);
    painter.Draw(Sprite::Rounded(radius), area, capSide);
    painter.Draw(Sprite::Rounded(radius), face, Brush(capBottom, capTop, face, 90));
    painter.Draw(Sprite::Outline(radius, 1.5f), face, theme::color::track);
}

void PaintFour(Painter& painter, const Rect& area, const ButtonSprite& sprite) {
    using enum ButtonSprite::Place;
    constexpr std::pair<ButtonSprite::Place, Vec2> places[] = {
        {Up, {0, 1}}, {Right, {1, 0}}, {Down, {0, -1}}, {Left, {-1, 0}}};
    const float side = area.Height() / 3;
    const Sprite part = Sprite::Rounded(sprite.shape == ButtonSprite::Shape::Face ? infinity : 3);
    // Taking off half a side goes from a part's centre to its corner. At a height of 52 a side is
    // about 17.3, so Up starts 8.7 above the centre, just where the middle square ends.
    const auto at = [&](Vec2 way) { return Rect::At(area.Center() + (way - 0.5f) * side, Vec2(side)); };

    if (sprite.shape == ButtonSprite::Shape::Cross)
        painter.Draw(part, at({}), theme::color::faint);
    for (const auto& [place, way] : places) {
        // With no place given, all four are lit.
        const bool lit = sprite.place == place || sprite.place == None;
        painter.Draw(part, at(way), lit ? theme::color::accent : theme::color::faint);
    }
}

} // namespace

void ButtonImage::Show(std::optional<ButtonSprite> value) {
    sprite = std::move(value);
    lettering->SetText(sprite ? sprite->text : "");
}

std::optional<float> ButtonImage::PreferredWidth() {
    // Never narrower than it is high: lettering 24 wide still gives 52, and lettering 40 wide
    // gives 68.
    return std::max(height, lettering->PreferredWidth().value_or(0) + 2 * letteringMargin);
}

void ButtonImage::Paint(Painter& painter) {
    if (!sprite)
        return;
    const Rect area = GetRect().LocalRect();
    if (sprite->shape == ButtonSprite::Shape::Key)
        PaintCap(painter, area, capRadius);
    else if (sprite->shape == ButtonSprite::Shape::Pill)
        PaintCap(painter, area, infinity);
    else
        PaintFour(painter, area, *sprite);
}

} // namespace game
