/*
 * Paints the on-screen controls as stacks of gradient shapes, from back to front, so the order of
 * the calls decides what covers what. The small helpers turn centres, margins and colours into
 * rectangles and brushes, and the Paint functions combine them. Nothing is kept between calls: a
 * picture follows from its area and its pressed or thrown state alone. The y axis points upwards,
 * and relief comes from the direction in which a gradient runs between dark and light.
 */
#include "game/input/screens/art/hardware.h"

#include "engine/base/random.h"
#include "game/ui/theme/theme.h"

namespace game::hardware {
namespace {

constexpr Color aluminiumDark = Color::Rgb(0x9398a2);
constexpr Color aluminiumLight = Color::Rgb(0xd3d6dc);
constexpr Color chromeDark = Color::Rgb(0x3c414d);
constexpr Color chromeMid = Color::Rgb(0x9aa1ae);
constexpr Color chromeLight = Color::Rgb(0xfbfcff);
constexpr Color hole = Color::Rgb(0x0b0c10);
constexpr Color rubberDark = Color::Rgb(0x111218);
constexpr Color rubberLight = Color::Rgb(0x383c48);
constexpr Color redDark = Color::Rgb(0x8c0f14);
constexpr Color redLight = Color::Rgb(0xf2483c);
constexpr Color goldDark = Color::Rgb(0x9a6a14);

constexpr float upwards = 90; // angles of a gradient
// Angles turn counter-clockwise from the right, so 120 puts the second colour at the upper left,
// where the light comes from. Dark to light therefore looks raised, and light to dark looks
// sunken.
constexpr float towardsLight = 120;

Color Shade(float alpha) {
    return colors::black.WithAlpha(alpha);
}

Color Gleam(float alpha) {
    return colors::white.WithAlpha(alpha);
}

Rect Around(Vec2 center, Vec2 size) {
    return Rect::At(center - size / 2.0f, size);
}

// A negative margin enlarges the area, which PaintSlot uses for its chrome edge.
Rect Inset(const Rect& area, float margin) {
    return Insets::All(margin).Shrink(area);
}

Rect Moved(const Rect& area, Vec2 offset) {
    return {area.min + offset, area.max + offset};
}

void Fill(Painter& painter, const Rect& area, float radius, Color from, Color to, float angle = towardsLight) {
    painter.Draw(Sprite::Rounded(radius), area, Brush(from, to, area, angle));
}

void Disc(Painter& painter, Vec2 center, float radius, Color from, Color to, float angle = towardsLight) {
    Fill(painter, Around(center, Vec2(2 * radius)), infinity, from, to, angle);
}

void CastShadow(Painter& painter, const Rect& area, float radius, float height) {
    // A higher object throws its shadow further: a height of 10 moves it 10 down and about 3.3 to
    // the right, away from the light.
    painter.Draw(Sprite::Shadow(radius, 2 * height), Moved(area, {height / 3, -height}), Shade(0.5f));
}

/// A raised chrome ring, of which the caller covers the middle.
void Bezel(Painter& painter, Vec2 center, float radius) {
    CastShadow(painter, Around(center, Vec2(2 * radius)), radius, 3);
    Disc(painter, center, radius, hole, chromeDark);
    // This disc and the next run their gradients in opposite directions, which makes the ring
    // stand out. With a radius of 27 the three discs measure 27, 25.5 and about 22.7.
    Disc(painter, center, radius - 1.5f, chromeDark, chromeLight);
    Disc(painter, center, radius * 0.84f, chromeLight, chromeDark);
}

void Screw(Painter& painter, Vec2 center) {
    Disc(painter, center, 9, chromeLight, chromeDark);
    Disc(painter, center, 7.5f, chromeDark, chromeLight);
    painter.Draw({}, Around(center, {9, 2}), hole);
    painter.Draw({}, Around(center, {2, 9}), hole);
}

/// Brushing spreads the light into soft upright bands.
void Sheen(Painter& painter, const Rect& area, float place, float width) {
    // The band is brightest at `x` and fades out over `width` on either side, so it is twice
    // `width` across. It is not clipped to the area.
    const float x = Lerp(area.min.x, area.max.x, place);
    const Rect left{{x - width, area.min.y}, {x, area.max.y}};
    const Rect right = Moved(left, {width, 0});
    painter.Draw({}, left, Brush(Gleam(0), Gleam(0.42f), left, 0));
    painter.Draw({}, right, Brush(Gleam(0.42f), Gleam(0), right, 0));
}

void Grain(Painter& painter, const Rect& area) {
    Random random(1); // the same scratches in every frame
    // Lines one unit high at a pitch of 1.5 leave gaps through which the metal shows. A face 300
    // high takes 200 draws each time it is painted.
    for (float y = area.min.y; y < area.max.y; y += 1.5f) {
        const Rect line{{area.min.x, y}, {area.max.x, y + 1}};
        const Color tone = random.Value() < 0.5f ? colors::black : colors::white;
        const float strength = tone == colors::black ? 0.085f : 0.2f;
        const Color left = tone.WithAlpha(strength * random.Value());
        const Color right = tone.WithAlpha(strength * random.Value());
        painter.Draw({}, line, Brush(left, right, line, 0));
    }
}

/// A lever that widens towards its tip, as a run of discs.
void Bat(Painter& painter, Vec2 base, Vec2 tip, float thickness, Color from, Color to) {
    constexpr int steps = 16;
    // Both ends are included, which makes 17 discs. With a thickness of 12 their radius grows
    // evenly from 6.6 at the base to 12 at the tip.
    for (int step = 0; step <= steps; ++step) {
        const float along = static_cast<float>(step) / steps;
        Disc(painter, Lerp(base, tip, along), thickness * Lerp(0.55f, 1, along), from, to, 180);
    }
}

} // namespace

void PaintPlate(Painter& painter, const Rect& area) {
    constexpr float radius = 16;
    constexpr float rim = 5;
    const Rect face = Inset(area, rim + 2);

    CastShadow(painter, area, radius, 10);
    Fill(painter, area, radius, hole, chromeDark, upwards);
    // Each inner layer takes its margin off the corner radius as well, giving 16, 14 and 11, so
    // that the corners stay concentric and the rim keeps an even width.
    Fill(painter, Inset(area, 2), radius - 2, chromeDark, chromeLight, upwards);
    Fill(painter, Inset(area, rim), radius - rim, aluminiumDark, aluminiumLight, upwards);
    // The places and widths keep both bands on the face. On a plate 500 wide this one peaks at
    // about 133 and spans 33 to 233, measured from the left edge.
    Sheen(painter, face, 0.26f, area.Width() * 0.2f);
    Sheen(painter, face, 0.76f, area.Width() * 0.12f);
    Grain(painter, face);

    // The screws come after the grain, so no scratches run across them.
    const Rect screws = Inset(area, 22);
    for (const float x : {screws.min.x, screws.max.x})
        for (const float y : {screws.min.y, screws.max.y})
            Screw(painter, {x, y});
}

void PaintGroove(Painter& painter, const Rect& area) {
    const Rect line = Around(area.Center(), {2, area.Height()});
    painter.Draw({}, line, Shade(0.35f));
    // The bright line touches the dark one on its right, the side of a cut that faces the light.
    painter.Draw({}, Moved(line, {2, 0}), Gleam(0.6f));
}

void PaintToggleSwitch(Painter& painter, const Rect& area, int thrown) {
    constexpr float thickness = 12;
    const Vec2 base = area.Center();
    // At rest it points at the player, who sits a little to one side.
    const Vec2 tip = base + (thrown == 0 ? Vec2(-5, 19) : Vec2(-1, 44 * thrown));

    // The area gives only the centre; all sizes here are fixed. A thrown lever reaches 44 + 13.5 =
    // 57.5 units above or below it, so an area less than 115 high is overdrawn.
    Bezel(painter, base, 27);
    Disc(painter, base, 18, chromeDark, chromeLight);
    Disc(painter, base, 13, chromeDark, hole);
    // The shadow is this faint because the discs of Bat overlap and their darkness adds up: ten
    // layers at 0.07 already hide about half of what lies beneath.
    Bat(painter, base, tip + (thrown == 0 ? Vec2(25, -50) : Vec2(12, -12)), thickness, Shade(0.07f), Shade(0.07f));
    // The slightly thicker dark lever underneath remains visible as an outline, 1.5 wide at the
    // tip and about 0.8 at the base.
    Bat(painter, base, tip, thickness + 1.5f, hole, chromeDark);
    Bat(painter, base, tip, thickness, chromeDark, chromeLight);
    Disc(painter, tip, thickness - 1, chromeDark, chromeLight);
    Disc(painter, tip + Vec2(-3, 4), 4, colors::white, colors::white);
}

void PaintPushButton(Painter& painter, const Rect& area, bool pressed) {
    const Vec2 center = area.Center();
    const float radius = std::min(area.Width(), area.Height()) / 2;
    // A pressed cap is smaller and shows more of the dark well around it. With a radius of 50 the
    // well measures 39 and the cap 36.5, or 34 when pressed, so the gap grows from 2.5 to 5.
    const float cap = radius * (pressed ? 0.68f : 0.73f);

    Bezel(painter, center, radius);
    Disc(painter, center, radius * 0.78f, hole, hole);
    Disc(painter, center, cap, pressed ? redLight : redDark, pressed ? redDark : redLight);
    if (!pressed)
        Fill(painter, Around(center + Vec2(0, cap * 0.48f), cap * Vec2(1.1f, 0.7f)), infinity, Gleam(0), Gleam(0.55f),
             upwards);
}

void PaintSlot(Painter& painter, const Rect& area) {
    constexpr int marks = 6;
    for (int mark = 0; mark <= marks; ++mark) {
        const float y = Lerp(area.min.y + 8, area.max.y - 8, static_cast<float>(mark) / marks);
        painter.Draw({}, Around({area.Center().x, y}, {mark % 3 == 0 ? 60 : 40, 2}), engraving.WithAlpha(0.6f));
    }
    // The slot is painted over the middle of the marks. With its edge it is 22 wide, which leaves
    // 19 of a long mark and 9 of a short one on each side.
    const Rect slot = Around(area.Center(), {18, area.Height()});
    Fill(painter, Inset(slot, -2), infinity, chromeLight, chromeDark, 180);
    Fill(painter, slot, infinity, rubberLight, hole, 180);
}

void PaintSliderKnob(Painter& painter, const Rect& area) {
    CastShadow(painter, area, 8, 4);
    Fill(painter, area, 9, hole, chromeMid, upwards);
    Fill(painter, Inset(area, 2.5f), 7, rubberDark, rubberLight, upwards);
    painter.Draw(Sprite::Rounded(infinity), Around(area.Center(), {area.Width() - 18, 5}), theme::color::accent);
}

void PaintPedal(Painter& painter, const Rect& area, bool pressed) {
    constexpr float radius = 24;
    constexpr float ribPitch = 22;
    constexpr float bareBottom = 68;
    const Rect frame = pressed ? Insets{4, 16, 4, 0}.Shrink(area) : area;
    const Rect pad = Inset(frame, 9);

    CastShadow(painter, frame, radius, pressed ? 2 : 8);
    Fill(painter, frame, radius, pressed ? goldDark : chromeDark, pressed ? theme::color::focus : chromeLight);
    Fill(painter, Inset(frame, 5), radius - 5, pressed ? theme::color::accent : chromeMid, chromeDark);
    Fill(painter, pad, radius - 9, rubberDark, rubberLight, upwards);
    // Ribs are set from the top down while their middle is more than 68 above the bottom of the
    // pad. An unpressed pedal 270 high has a pad of 252, so they sit at 230, 208 and so on down to
    // 76, eight in all.
    for (float y = pad.max.y - ribPitch; y > pad.min.y + bareBottom; y -= ribPitch) {
        const Rect rib = Around({pad.Center().x, y}, {pad.Width() - 28, 9});
        painter.Draw(Sprite::Rounded(infinity), Moved(rib, {0, -3}), hole);
        Fill(painter, rib, infinity, chromeDark, chromeLight, upwards);
    }
}

void PaintSteeringWheel(Painter& painter, const Rect& area) {
    const Vec2 center = area.Center();
    const float radius = area.Width() / 2;
    const float grip = radius * 0.17f;
    const float spoke = radius * 0.22f;
    // The spokes end in the middle of the grip, so they have to be painted before the rim that
    // hides their ends. The radius comes from the width alone, so the area should be square.
    const float reach = radius - grip / 2;

    const Rect across = Around(center, {2 * reach, spoke});
    const Rect down{center - Vec2(spoke / 2, reach), center + Vec2(spoke / 2, 0)};
    Fill(painter, across, 4, chromeDark, chromeLight, upwards);
    Fill(painter, down, 4, chromeDark, chromeLight, 180);
    // There is no spoke upwards, hence three directions. The holes shrink outwards: on a wheel
    // with a radius of 180 they lie 72, 99 and 126 from the centre, with radii of about 11.9, 10.7
    // and 9.5.
    for (const Vec2 way : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1)})
        for (const float along : {0.4f, 0.55f, 0.7f})
            Disc(painter, center + way * along * radius, spoke * (0.38f - 0.2f * along), rubberLight, hole);

    painter.Draw(Sprite::Outline(infinity, grip + 3), area, Brush(chromeDark, chromeMid, area, towardsLight));
    painter.Draw(Sprite::Outline(infinity, grip - 2), Inset(area, 2), Brush(rubberDark, rubberLight, area, upwards));
    painter.Draw(Sprite::Outline(infinity, grip / 5), Inset(area, grip / 3), Gleam(0.1f));
    Fill(painter, Around(center + Vec2(0, reach - 1), {grip * 0.6f, grip}), 2, goldDark, theme::color::accent);

    // The hub comes last because it covers the place where the spokes meet.
    Bezel(painter, center, radius * 0.27f);
    Disc(painter, center, radius * 0.2f, goldDark, theme::color::focus);
    Disc(painter, center, radius * 0.11f, rubberLight, hole);
}

} // namespace game::hardware
