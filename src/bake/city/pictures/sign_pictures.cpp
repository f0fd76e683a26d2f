/*
 * Paints the shop signs and posters listed in the content file. All shopfronts go into one
 * `Facade` as a square grid of cells, giving a day and a night picture that match, while posters
 * are stacked in a single picture of their own. The fonts are loaded once and shared. The order of
 * signs in the file decides their cells, and also which random numbers each shop draws.
 */
#include "bake/city/pictures/facade.h"
#include "bake/city/surfaces.h"
#include "bake/fonts/fonts.h"
#include "engine/base/json/content.h"
#include "engine/math/math_json.h"

namespace bake {
namespace {

constexpr char signsFile[] = "city/signs.json";

struct Sign {
    std::string name;
    std::string line; ///< a poster's small print
    Color color;
    Color neon; ///< of the letters at night; on a poster, the second colour
    bool script = false;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("line", line);
        fields("color", color);
        fields("neon", neon);
        fields("script", script);
    }
};

struct Signs {
    // Enough signs to fill the grid, one for each cell.
    std::array<Sign, shopsAcross * shopsAcross> shops;
    std::array<Sign, 4> posters;

    void Describe(Fields& fields) {
        fields("shops", shops);
        fields("posters", posters);
    }
};

struct Fonts {
    Font script{ReadFile(FontFile("Fonts/Logo"))};
    Font block{ReadFile(FontFile("Fonts/TextBold"))};
};

constexpr Vec2 shopSize(448, 224);

/// Shelves of goods, seen through the glass.
void PaintDisplay(Facade& facade, const Rect& window) {
    // A chance of 1 keeps shop windows lit at night.
    facade.Pane(window, 1);
    for (const float shelf : {window.max.y - 34, window.max.y - 2}) {
        // Steps of at least 16 match the widest item, so goods never overlap. Stopping 22 short of
        // the edge keeps the last one inside the window.
        for (float x = window.min.x + 6; x < window.max.x - 22; x += facade.random.Range(16.0f, 28.0f)) {
            const Vec2 size(facade.random.Range(9.0f, 16.0f), facade.random.Range(10.0f, 25.0f));
            // Stands on the shelf, as y points down. Even the tallest item, at 25, fits below the
            // upper shelf, which is 32 above the lower one.
            const Rect item = Rect::At({x, shelf - size.y}, size);
            const Color color = Color::FromHsv({facade.random.Value(), 0.5f, 0.75f}, 0.6f);
            facade.day.FillRect(item, color, 2);
            // Painted at night as well, so that goods tint the light behind them rather than
            // vanish in it. `Solid` would make them black.
            facade.night.FillRect(item, color, 2);
        }
        facade.Solid(Rect::At({window.min.x, shelf}, {window.Width(), 2}), Color::Rgb(0x80786c));
    }
    const Vec2 streak(window.min.x + window.Width() * 0.3f, window.min.y);
    // A slanting reflection, by day only.
    facade.day.FillOutline(
        {streak, streak + Vec2(34, 0), streak + Vec2(4, window.Height()), streak + Vec2(-30, window.Height())},
        colors::white.WithAlpha(0.12f));
}

void PaintShop(Facade& facade, const Fonts& fonts, const Sign& shop, Vec2 at) {
    // The board ends 60 pixels down, its shadow at 74, and the shopfront starts at 76, so they do
    // not cover each other.
    const Rect board = Rect::At(at + Vec2(24, 12), {shopSize.x - 48, 48});
    facade.Shadow(Rect::At({board.min.x, board.max.y}, {board.Width(), 14}));
    facade.day.FillRect(board, shop.color, 5);
    facade.day.StrokeRect({board.min + 3.0f, board.max - 3.0f}, 1.5f, Lerp(shop.neon, colors::white, 0.5f), 3);
    // A faint glow of the letters' own colour, which keeps the board visible at night.
    facade.night.FillRect(board, Lerp(colors::black, shop.neon, 0.22f), 5);
    const Font& font = shop.script ? fonts.script : fonts.block;
    const TextStyle style{
        .size = shop.script ? 38.0f : 30.0f, .spacing = shop.script ? 0.0f : 3.0f, .maxWidth = board.Width() - 30};
    facade.day.Text(font, shop.name, board.Center(), style, Color::Rgb(0xfff8e8));
    facade.night.Text(font, shop.name, board.Center(), style, shop.neon);

    const Rect front{at + Vec2(24, 76), at + shopSize - Vec2(24, 0)};
    facade.day.FillRect(front, Lerp(shop.color, Color::Rgb(0x282828), 0.45f));
    // The front is 400 wide and the door 56. Within this range the left window is at least 92 wide
    // and the right one at least 96.
    const float doorLeft = facade.random.Range(110.0f, 230.0f);
    const Rect door{{front.min.x + doorLeft, front.min.y + 8}, {front.min.x + doorLeft + 56, front.max.y - 10}};
    PaintDisplay(facade, {front.min + 8.0f, {door.min.x - 10, front.max.y - 32}});
    PaintDisplay(facade, {{door.max.x + 10, door.min.y}, front.max - Vec2(8, 32)});
    facade.Pane(door, 1);
    // Crossbars on the door, painted after its pane because they have to block its light.
    for (const float height : {26.0f, 84.0f})
        facade.Solid(Rect::At({door.min.x, door.min.y + height}, {door.Width(), 5}), Color::Rgb(0xc8c4bc));
    facade.Shadow(Rect::At(front.min, {front.Width(), 30}));
}

void PaintPoster(Canvas& canvas, const Fonts& fonts, const Sign& poster, const Rect& area) {
    // With a radius of 52 the sun starts 370 pixels from the left, while the text ends by 358 at
    // the latest.
    const Vec2 sun(area.max.x - 90, area.Center().y);
    canvas.FillRect(area, [&](Vec2 at) {
        // Alternates every 12 degrees, which gives 15 rays around the sun.
        const bool isRay = Repeat(SignedAngle(Vec2(1, 0), at - sun), 24) < 12;
        // Goes from the second colour near the sun to the main one further out. At a distance of
        // 150, a ray is at 0.55 and the gap beside it at 0.75.
        return Lerp(poster.neon, poster.color, glm::distance(at, sun) / 300 + (isRay ? 0.05f : 0.25f));
    });
    canvas.FillCircle(sun, 52, Color::Rgb(0xfff0c8));
    const Vec2 left(area.min.x + 28, area.Center().y);
    canvas.Text(fonts.script, poster.name, left - Vec2(0, 18), {.size = 72, .anchor = 0, .maxWidth = 330},
                colors::white);
    canvas.Text(fonts.block, poster.line, left + Vec2(0, 52), {.size = 19, .anchor = 0, .maxWidth = 330},
                Color::Rgb(0xfff0c8));
}

void BakeSigns(Output& output) {
    const auto signs = ReadContent<Signs>(signsFile);
    const Fonts fonts;

    Facade shops(IVec2(shopSize * float{shopsAcross}), Color::Rgb(0xece4d8));
    for (int i = 0; const Sign& shop : signs.shops) {
        // Fills the grid row by row. If it were four across, sign 6 would go to column 2 of row 1,
        // both counted from 0.
        PaintShop(shops, fonts, shop, Vec2(i % shopsAcross, i / shopsAcross) * shopSize);
        ++i;
    }
    shops.AddTo(output, "Shopfronts");

    constexpr Vec2 posterSize(512, 192);
    // As tall as all the posters together, since each takes the strip below the last.
    Canvas posters(IVec2(posterSize.x, posterSize.y * signs.posters.size()));
    for (float top = 0; const Sign& poster : signs.posters) {
        PaintPoster(posters, fonts, poster, Rect::At({0, top}, posterSize));
        top += posterSize.y;
    }
    output.Add("City/Posters.png", posters.ToImage().ToPng());
}

const Recipe recipe([] { return std::vector<Job>{{signsFile, {ContentFolder() / signsFile}, &BakeSigns}}; });

} // namespace

} // namespace bake
