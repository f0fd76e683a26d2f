/*
 * Paints small flags in code and stores them as PNG files. Each painter fills a fresh canvas from
 * the back to the front, so later shapes cover earlier ones and their order is part of the
 * drawing. PaintFlags builds the whole table of pictures first and then adds them to the output,
 * with the country's key as the file name. The recipe at the end offers that work as one job.
 */
#include "bake/job.h"
#include "bake/texture/canvas.h"

namespace bake {
namespace {

// Bands and stripes follow this size, but star positions, stroke widths and the wheel's radii are
// plain pixel numbers fitted to it.
constexpr Vec2 size{96, 64}; // pixels

Color Hex(uint32_t rgb) {
    return Color::Rgb(rgb);
}

/// Bands of equal width, from the top or from the left.
Image Bands(std::initializer_list<uint32_t> colours, bool across) {
    Canvas canvas{IVec2(size)};
    const float count = static_cast<float>(colours.size());
    float at = 0;
    for (const uint32_t colour : colours) {
        // The extra pixel lets a band run under the next one, so no seam shows where an edge falls
        // between pixels. Three bands start at 0, 21.3 and 42.7.
        const Rect band = across ? Rect::At({0, at * size.y / count}, {size.x, size.y / count + 1})
                                 : Rect::At({at * size.x / count, 0}, {size.x / count + 1, size.y});
        canvas.FillRect(band, Hex(colour));
        ++at;
    }
    return canvas.ToImage();
}

Outline Star(Vec2 centre, float radius) {
    Outline star;
    for (int point = 0; point < 10; ++point) {
        // Starting at -90 degrees puts the first tip straight up, as y grows downwards. Tips and
        // notches then alternate every 36 degrees.
        const float angle = glm::radians(-90.0f + 36.0f * point);
        const float reach = point % 2 == 0 ? radius : radius * 0.4f;
        star.push_back(centre + reach * Vec2(std::cos(angle), std::sin(angle)));
    }
    return star;
}

Image UnitedStates() {
    Canvas canvas{IVec2(size)};
    for (int stripe = 0; stripe < 13; ++stripe)
        canvas.FillRect(Rect::At({0, stripe * size.y / 13}, {size.x, size.y / 13 + 1}),
                        Hex(stripe % 2 == 0 ? 0xb22234 : 0xffffff));
    canvas.FillRect(Rect::At({0, 0}, {size.x * 0.4f, size.y * 7 / 13}), Hex(0x3c3b6e));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            canvas.FillCircle({4 + column * 7.6f + row % 2 * 3.8f, 4.5f + row * 7.5f}, 1.3f, Hex(0xffffff));
    return canvas.ToImage();
}

Image UnitedKingdom() {
    Canvas canvas{IVec2(size), Hex(0x012169)};
    const Outline rising{{0, size.y}, {size.x, 0}};
    const Outline falling{{0, 0}, {size.x, size.y}};
    // The second diagonal's white cuts through the first one's red near the centre; the upright
    // cross, painted later, hides that.
    for (const Outline& diagonal : {rising, falling}) {
        canvas.Stroke(diagonal, 12, Hex(0xffffff));
        canvas.Stroke(diagonal, 4, Hex(0xc8102e));
    }
    canvas.FillRect(Rect::At({0, size.y / 2 - 10}, {size.x, 20}), Hex(0xffffff));
    canvas.FillRect(Rect::At({size.x / 2 - 10, 0}, {20, size.y}), Hex(0xffffff));
    canvas.FillRect(Rect::At({0, size.y / 2 - 6}, {size.x, 12}), Hex(0xc8102e));
    canvas.FillRect(Rect::At({size.x / 2 - 6, 0}, {12, size.y}), Hex(0xc8102e));
    return canvas.ToImage();
}

Image Japan() {
    Canvas canvas{IVec2(size), Hex(0xffffff)};
    canvas.FillCircle(size / 2.0f, size.y * 0.3f, Hex(0xbc002d));
    return canvas.ToImage();
}

Image India() {
    Image flag = Bands({0xff9933, 0xffffff, 0x138808}, true);
    // The wheel gets a canvas of its own without a background, so its alpha tells where it covers
    // the bands.
    Canvas wheel{IVec2(size)};
    wheel.FillCircle(size / 2.0f, 8, Hex(0x000080));
    wheel.FillCircle(size / 2.0f, 6, Hex(0xffffff));
    wheel.FillCircle(size / 2.0f, 2, Hex(0x000080));
    const Image drawn = wheel.ToImage();
    for (int y = 0; y < flag.Height(); ++y)
        for (int x = 0; x < flag.Width(); ++x)
            if (drawn.At(x, y).a > 0)
                flag.Set(x, y, Lerp(flag.Get(x, y), drawn.Get(x, y).WithAlpha(1), drawn.Get(x, y).a));
    return flag;
}

Image China() {
    Canvas canvas{IVec2(size), Hex(0xde2910)};
    canvas.FillOutline(Star({16, 16}, 9), Hex(0xffde00));
    for (const Vec2 small : {Vec2(32, 6), Vec2(38, 13), Vec2(38, 22), Vec2(32, 29)})
        canvas.FillOutline(Star(small, 3), Hex(0xffde00));
    return canvas.ToImage();
}

/// The flags of the countries that cars come from, named as the catalogue names them.
void PaintFlags(Output& output) {
    const std::pair<const char*, Image> flags[] = {
        {"USA", UnitedStates()},
        {"JAPAN", Japan()},
        {"GERMANY", Bands({0x000000, 0xdd0000, 0xffce00}, true)},
        {"UNITED_KINGDOM", UnitedKingdom()},
        {"ITALY", Bands({0x009246, 0xffffff, 0xce2b37}, false)},
        {"INDIA", India()},
        {"UKRAINE", Bands({0x0057b7, 0xffd700}, true)},
        {"CHINA", China()},
    };
    for (const auto& [country, flag] : flags)
        output.Add(fmt::format("Flags/{}.png", country), flag.ToPng());
}

const Recipe recipe([] { return std::vector<Job>{{"flags", {}, &PaintFlags}}; });

} // namespace
} // namespace bake
