/*
 * Paints a wall twice, once as it looks by day and once as the light it gives off at night, which
 * starts out black. Both canvases share pixel positions, so whatever stands in front of a lit pane
 * has to be painted black at night as well. The random numbers come from one sequence, so adding
 * or moving a call changes every later pane.
 */
#include "bake/city/pictures/facade.h"

#include "bake/texture/noise.h"

namespace bake {

Facade::Facade(IVec2 size, Color wall) : day(size), night(size, colors::black) {
    const Noise weather{.cells = IVec2(12), .layers = 2};
    day.Fill([&](Vec2 at) {
        return Lerp(wall, Color::Rgb(0x847c70), 0.12f * weather.At(at / Vec2(size)) + 0.04f * Speckle(IVec2(at)));
    });
}

void Facade::Pane(const Rect& area, float litChance) {
    constexpr uint32_t lamps[] = {0xffd28c, 0xffc070, 0xffe4b4, 0xffd28c, 0xc8e0ff};
    // Pictures have y pointing down, so this is the lower edge, where the glass gets darker.
    const Vec2 foot(area.min.x, area.max.y);
    const float glint = random.Value();
    day.FillRect(area, Brush::Gradient(area.min, Lerp(Color::Rgb(0x486888), Color::Rgb(0x90b4cc), glint), foot,
                                       Color::Rgb(0x243448)));
    // An unlit pane paints nothing, which leaves the night picture as it was.
    if (random.Chance(litChance)) {
        const Color lamp = Lerp(colors::black, Color::Rgb(random.Pick(lamps)), random.Range(0.6f, 1.0f));
        night.FillRect(area, Brush::Gradient(area.min, lamp, foot, Lerp(lamp, colors::black, 0.35f)));
    }
}

void Facade::Window(const Rect& area, IVec2 lights, float litChance) {
    constexpr float frame = 4;
    const Color paint = Color::Rgb(0xfcf8f0);
    day.FillRect({area.min - frame, area.max + frame}, paint);
    // Goes over the full rectangle of the frame, of which a border of 4 stays visible. The blind,
    // shadow and bars have to follow, or the glass would cover them.
    Pane(area, litChance);
    if (random.Chance(0.4f)) // a blind, partly drawn
        day.FillRect(Rect::At(area.min, area.Size() * Vec2(1, random.Range(0.2f, 0.55f))), Color::Rgb(0xd8ccb4));
    Shadow(Rect::At(area.min, {area.Width(), 10}));

    const Vec2 light = area.Size() / Vec2(lights);
    // Starts at 1, as bars only stand between lights: 2 by 3 lights get one upright and two
    // crossbars.
    for (int x = 1; x < lights.x; ++x)
        Solid(Rect::At(area.min + Vec2(x * light.x - 1.5f, 0), {3, area.Height()}), paint);
    for (int y = 1; y < lights.y; ++y)
        Solid(Rect::At(area.min + Vec2(0, y * light.y - 1.5f), {area.Width(), 3}), paint);

    // Reaches 4 pixels past the frame on both sides and overlaps its lower edge by one, so no wall
    // shows between them.
    const Rect sill = Rect::At({area.min.x - 2 * frame, area.max.y + frame - 1}, {area.Width() + 4 * frame, frame});
    day.FillRect(sill, paint);
    Shadow(Rect::At({sill.min.x, sill.max.y}, {sill.Width(), 9}));
}

void Facade::Solid(const Rect& area, const Brush& brush, float cornerRadius) {
    day.FillRect(area, brush, cornerRadius);
    night.FillRect(area, colors::black, cornerRadius);
}

void Facade::Shadow(const Rect& area) {
    const Color shade = Color::Rgb(0x181420);
    day.FillRect(area, Brush::Gradient(area.min, shade.WithAlpha(0.5f), {area.min.x, area.max.y}, shade.WithAlpha(0)));
}

void Facade::AddTo(Output& output, const std::string& surface) const {
    output.Add("City/Surfaces/" + surface + ".png", day.ToImage().ToPng());
    const Image lit = night.ToImage();
    // Stored at half the size of the day picture, covering the same wall.
    output.Add("City/Surfaces/" + surface + "Lit.png", lit.Resized(lit.Size() / 2).ToPng());
}

} // namespace bake
