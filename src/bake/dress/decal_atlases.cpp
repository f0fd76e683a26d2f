/*
 * Draws the decal pictures as square grids of white shapes on a transparent ground and writes them
 * as PNG. DrawAtlas makes the canvas, walks the grid row by row and hands each Cell with its index
 * to a drawing function. That function picks a picture by the index and draws it in units where 1
 * is nearly half the cell's height, which Cell turns into pixels. PlanDecals makes one job for
 * each atlas: five with 4 by 4 cells, and the letters with 8 by 8.
 */
#include "bake/fonts/fonts.h"
#include "bake/job.h"
#include "bake/texture/canvas.h"
#include "engine/base/system/folders.h"

// Builds name these pictures by their place in the grid, so never reorder them. The grids are those of decals.json.
namespace bake {
namespace {

constexpr Color ink = colors::white;

/// One cell of an atlas, in which y runs from -1 up to 1, and x as far as the cell's proportions allow.
struct Cell {
    // Only a reference, so a Cell is good for as long as the canvas in DrawAtlas lives and should
    // not be kept after the drawing call.
    Canvas& canvas;
    Vec2 centre;
    float unit; ///< pixels

    // Takes the outline by value because it rewrites the points. The minus sign turns y over,
    // since pixel rows count downwards while y in a cell points up.
    Outline InPixels(Outline line) const {
        for (Vec2& point : line)
            point = centre + point * Vec2(unit, -unit);
        return line;
    }
    void Fill(const Outline& shape) const { canvas.FillOutline(InPixels(shape), ink); }
    // The width is in cell units like the points, so a line keeps its proportions when the cell
    // size changes.
    void Stroke(const Outline& line, float width, Ends ends = Ends::Open) const {
        canvas.Stroke(InPixels(line), width * unit, ink, ends);
    }
    /// As from a loaded brush: swelling in the middle, and fine at both ends.
    void Brushstroke(const Outline& line, float width) const {
        // Every piece is a stroke of its own width. With 10 points, pieces 1 and 9 get about 0.55
        // of `width` and piece 5 gets all of it; with many points the ends come down towards 0.35.
        // A line of fewer than two points draws nothing.
        for (size_t i = 1; i < line.size(); ++i)
            Stroke({line[i - 1], line[i]}, width * (0.35f + 0.65f * std::sin(Radians(180.0f * i / line.size()))));
    }
};

Bytes DrawAtlas(int across, IVec2 cellSize, const std::function<void(const Cell&, int)>& draw) {
    // Transparent white rather than transparent black, so that smoothed edges differ from the ink
    // in alpha alone and show no dark fringe.
    Canvas canvas(cellSize * across, ink.WithAlpha(0));
    // With 4 across and cells of 256, index 5 is column 1, row 1, centred on pixel (384, 384). At
    // 0.46 of the height, y from -1 to 1 fills 92 per cent of the cell. Nothing here clips to the
    // cell, so a shape that passes its border runs into the neighbour.
    for (int i = 0; i < across * across; ++i)
        draw({canvas, (Vec2(i % across, i / across) + 0.5f) * Vec2(cellSize), cellSize.y * 0.46f}, i);
    return canvas.ToImage().ToPng();
}

// Corners alternate between radius 1 and `waist`, starting with a tip at the top. Five points make
// ten corners, 36 degrees apart.
Outline Star(int points, float waist) {
    Outline star;
    for (int i = 0; i < 2 * points; ++i)
        star.push_back(OnCircle(90 + 180.0f * i / points, i % 2 ? waist : 1));
    return star;
}

/// Eight shapes, first solid and then in outline.
void DrawGeometry(const Cell& cell, int index) {
    // Circles and ellipses of few corners serve as polygons: 3 give a triangle, 6 a hexagon, and
    // the ellipse of 4 a diamond. Indices 8 to 15 reuse the same eight, so a change to one shape
    // alters two cells.
    const Outline shapes[] = {Rectangle(Vec2(2)), Circle(1, 64),  Circle(1, 3),   Ellipse({0.6f, 1}, 4),
                              Circle(1, 6),       Star(5, 0.42f), Star(4, 0.22f), Star(12, 0.6f)};
    if (index < 8)
        cell.Fill(shapes[index]);
    else
        cell.Stroke(shapes[index - 8], 0.07f, Ends::Closed);
}

/// A line that sets out straight and winds up ever tighter.
Outline Scroll(Vec2 from, float heading, float length, float turn) {
    constexpr int steps = 90;
    Outline line{from};
    for (const float along : Steps(0, 1, steps))
        line.push_back(line.back() + OnCircle(heading + turn * std::pow(along, 4.0f), length / steps));
    return line;
}

/// Four coach lines that join end to end, then scrollwork that grows richer.
void DrawPinstripe(const Cell& cell, int index) {
    if (index < 4) {
        // Draws index + 1 lines, 0.16 apart and centred on y = 0: index 3 puts them at -0.24,
        // -0.08, 0.08 and 0.24. The lowest is the thick one. A cell of 512 by 256 reaches about
        // 2.17 units to either side, so 2.1 stays inside.
        for (int i = 0; i <= index; ++i)
            cell.Stroke({{-2.1f, 0.16f * i - 0.08f * index}, {2.1f, 0.16f * i - 0.08f * index}}, i ? 0.03f : 0.07f);
        return;
    }
    // Each further row of the grid adds a tier: 2 for indices 4 to 7, 3 up to 11 and 4 up to 15.
    // Along a row the curl grows from 380 to 590 degrees.
    const int tiers = 2 + (index - 4) / 4;
    const float curl = 380.0f + 70 * (index % 4);
    const auto fourfold = [&](const Outline& line) {
        for (const Vec2 flip : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            Outline flipped = line;
            for (Vec2& point : flipped)
                point *= flip;
            // Even indices are mirrored both ways. Odd ones keep only the upper half, so they have
            // a flat underside.
            if (flip.y > 0 || index % 2 == 0)
                cell.Brushstroke(flipped, 0.05f);
        }
    };
    fourfold(SmoothThrough(Outline{{0, 0.3f}, {0.2f, 0.09f}, {0.9f, 0.02f}, {2.05f, 0}}, 16));
    // Later tiers set out more steeply and are shorter. With two tiers, the first leaves at 3
    // degrees with length 2.7 and the second at 27 degrees with length 1.85.
    for (int tier = 0; tier < tiers; ++tier)
        fourfold(Scroll({0.05f, 0.04f}, 3 + 48.0f * tier / tiers, 2.7f - 1.7f * tier / tiers, curl));
}

/// Licks that stream to the right, first solid and then in outline.
void DrawFlame(const Cell& cell, int index) {
    // Between 2 and 5 licks. There must never be just one, because `place` divides by licks - 1.
    const int licks = 2 + index % 4;
    const float sway = index % 8 < 4 ? 0.1f : 0.2f;
    for (int lick = 0; lick < licks; ++lick) {
        // Spreads the licks evenly from -1 to 1. The outer ones are shorter, and so is every
        // second one: three licks come out 2.9, 3.5 and 2.9 long.
        const float place = 2.0f * lick / (licks - 1) - 1;
        const float length = 4 - 1.1f * std::abs(place) - 0.5f * (lick % 2);
        Outline lower, upper;
        for (const float along : Steps(0, 1, 40)) {
            // At along = 0 both terms of y vanish, so all the licks spring from the one point (-2,
            // 0) and fan out from there.
            const Vec2 spine(length * along - 2,
                             0.55f * place * std::sqrt(along) + sway * along * std::sin(11 * along + 0.6f * lick));
            // The power moves the thickest place forward: the sine peaks where along is about
            // 0.21, which leaves a long thin tail. The 0.004 below keeps a little thickness at
            // both ends.
            const float swell = std::sin(Radians(179.9f) * std::pow(along, 0.45f));
            const Vec2 half(0, 0.004f + swell * (0.1f + 0.4f / licks));
            lower.push_back(spine - half);
            upper.push_back(spine + half);
        }
        // The upper edge is added backwards, so that the outline goes once round the lick. Added
        // forwards, it would cross itself.
        lower.insert(lower.end(), upper.rbegin(), upper.rend());
        if (index < 8)
            cell.Fill(lower);
        else
            cell.Stroke(lower, 0.035f, Ends::Closed);
    }
}

/// The corners of a rectangle, from its left bottom corner round.
Outline Box(Vec2 from, Vec2 to) {
    return {from, {from.x, to.y}, to, {to.x, from.y}};
}

/// A checked cloth of so many columns and rows on a field of 3 by 2, rippling by `wave` and so a little lower, so
/// that it stays within its cell.
void Checks(const Cell& cell, int columns, int rows, float wave) {
    const float half = 1 - wave;
    // Every corner goes through this one function, so neighbouring squares and the border ripple
    // alike and meet exactly.
    const auto at = [&](float x, float y) { return Vec2(x, y * half + wave * std::sin(2.2f * x)); };
    const Vec2 step(3.0f / columns, 2.0f / rows);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            if ((column + row) % 2)
                continue;
            const Vec2 low = Vec2(-1.5f, -1) + step * Vec2(column, row);
            cell.Fill({at(low.x, low.y), at(low.x, low.y + step.y), at(low.x + step.x, low.y + step.y),
                       at(low.x + step.x, low.y)});
        }
    // The squares have straight sides between their corners, but the border follows the wave in
    // finer steps. It runs along the top to the right and back along the bottom, so that closing
    // it adds just the left side.
    Outline edge;
    for (const float x : Steps(-1.5f, 1.5f, 24))
        edge.push_back(at(x, 1));
    for (const float x : Steps(1.5f, -1.5f, 24))
        edge.push_back(at(x, -1));
    cell.Stroke(edge, 0.04f, Ends::Closed);
}

/// Racing flags and banners of the game's own, on fields as wide as three to two.
void DrawFlag(const Cell& cell, int index) {
    // In a cell of 384 by 256 the field is about 353 pixels wide, which leaves room for the
    // border's stroke.
    const Outline field = Box({-1.5f, -1}, {1.5f, 1});
    switch (index) {
    case 0: return Checks(cell, 4, 3, 0);
    case 1: return Checks(cell, 6, 4, 0);
    case 2: return Checks(cell, 9, 6, 0);
    case 3: return Checks(cell, 12, 8, 0);
    case 4: return Checks(cell, 6, 4, 0.15f);
    case 5: return Checks(cell, 9, 6, 0.22f);
    case 6: return cell.Fill({{-1.5f, 0.9f}, {1.5f, 0}, {-1.5f, -0.9f}});
    // The point at (0.6, 0) cuts a notch into the right side, which gives the banner its swallow
    // tail.
    case 7: return cell.Fill({{-1.5f, 1}, {1.5f, 1}, {0.6f, 0}, {1.5f, -1}, {-1.5f, -1}});
    case 8:
        for (const float y : {-1.0f, -0.2f, 0.6f})
            cell.Fill(Box({-1.5f, y}, {1.5f, y + 0.4f}));
        return;
    case 9: cell.Stroke(field, 0.08f, Ends::Closed); return cell.Fill(Star(5, 0.42f));
    case 10: cell.Stroke(field, 0.08f, Ends::Closed); return cell.Fill(Circle(0.6f, 48));
    case 11: return cell.Fill({{-1.5f, 1}, {-0.3f, 1}, {1.0f, 0}, {-0.3f, -1}, {-1.5f, -1}, {-0.2f, 0}});
    case 12:
        cell.Stroke(field, 0.08f, Ends::Closed);
        return cell.Fill({{-1.5f, -1}, {-0.9f, -1}, {1.5f, 1}, {0.9f, 1}});
    case 13: cell.Fill(Box({-0.7f, -1}, {-0.2f, 1})); return cell.Fill(Box({-1.5f, -0.25f}, {1.5f, 0.25f}));
    case 14:
        cell.Stroke(field, 0.08f, Ends::Closed);
        cell.Stroke({{-1.5f, -1}, {1.5f, 1}}, 0.3f);
        return cell.Stroke({{-1.5f, 1}, {1.5f, -1}}, 0.3f);
    default: {
        // Two small checked flags on crossed poles.
        for (const float side : {-1.0f, 1.0f}) {
            cell.Stroke({{side * 0.1f, -1}, {side * 1.2f, 0.9f}}, 0.06f);
            const Vec2 top(side * 1.2f, 0.9f);
            const Vec2 along = Vec2(side * 0.55f, -0.18f);
            const Vec2 down(0, -0.5f);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 2; ++j)
                    if ((i + j) % 2 == 0) {
                        const Vec2 corner = top + along * (i / 3.0f) * 1.0f + down * (j / 2.0f);
                        cell.Fill(
                            {corner, corner + along / 3.0f, corner + along / 3.0f + down / 2.0f, corner + down / 2.0f});
                    }
            cell.Stroke({top, top + along, top + along + down, top + down}, 0.03f, Ends::Closed);
        }
    }
    }
}

Outline Heart(float size) {
    Outline heart;
    // The sine is negative for half of the curve, so the power must stay a whole number, or
    // std::pow would yield NaN. The 2 at the end lifts the curve to sit nearer the middle: at 180
    // degrees y is -13 - 5 + 2 - 1 + 2 = -15. Divided by 17, the tip ends at 15/17 of `size`.
    for (const float t : Steps(0, 360, 72)) {
        const float a = Radians(t);
        heart.push_back(size / 17 *
                        Vec2(16 * std::pow(std::sin(a), 3.0f),
                             13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a) + 2));
    }
    return heart;
}

/// Signs of the street: bolts, hearts, cards, dice and the like.
void DrawStreet(const Cell& cell, int index) {
    switch (index) {
    case 0: return cell.Fill({{0.2f, 1}, {-0.6f, -0.1f}, {-0.05f, -0.1f}, {-0.3f, -1}, {0.6f, 0.2f}, {0.05f, 0.2f}});
    case 1: return cell.Fill(Heart(0.95f));
    case 2:
        cell.Fill({{-0.9f, -0.6f}, {-1, 0.6f}, {-0.5f, 0.05f}, {0, 0.75f}, {0.5f, 0.05f}, {1, 0.6f}, {0.9f, -0.6f}});
        return cell.Fill(Box({-0.9f, -0.85f}, {0.9f, -0.7f}));
    case 3:
        cell.Stroke(RoundedRectangle(Vec2(1.7f), 0.3f), 0.1f, Ends::Closed);
        // The five of a die: four corners and the middle.
        for (const Vec2 pip : {Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0), Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f)})
            cell.Fill(Moved(Circle(0.17f, 24), pip));
        return;
    case 4:
        return cell.Fill(
            {{-1, 0.25f}, {0.2f, 0.25f}, {0.2f, 0.65f}, {1, 0}, {0.2f, -0.65f}, {0.2f, -0.25f}, {-1, -0.25f}});
    case 5:
        // Each arrow is 0.75 wide and starts 0.6 after the one before, so the last ends at x = 1.
        // Its hollow back keeps it clear of the point ahead.
        for (const float x : {-0.95f, -0.35f, 0.25f})
            cell.Fill({{x, 0.7f}, {x + 0.3f, 0.7f}, {x + 0.75f, 0}, {x + 0.3f, -0.7f}, {x, -0.7f}, {x + 0.45f, 0}});
        return;
    case 6:
        for (const float radius : {0.95f, 0.6f})
            cell.Stroke(Circle(radius, 64), 0.12f, Ends::Closed);
        return cell.Fill(Circle(0.25f, 32));
    case 7:
        cell.Stroke(Circle(0.95f, 64), 0.1f, Ends::Closed);
        return cell.Stroke(Circle(0.45f, 48), 0.1f, Ends::Closed);
    case 8: {
        // A spade is the heart upside down, raised by 0.25 to make room for the stem. The stem's
        // top at -0.2 lies inside the heart, so the two fills join.
        Outline spade = Heart(0.8f);
        for (Vec2& point : spade)
            point = {point.x, -point.y + 0.25f};
        cell.Fill(spade);
        return cell.Fill({{0, -0.2f}, {0.35f, -0.95f}, {-0.35f, -0.95f}});
    }
    case 9: return cell.Fill({{0, 1}, {0.7f, 0}, {0, -1}, {-0.7f, 0}});
    case 10:
        for (const Vec2 cherry : {Vec2(-0.45f, -0.45f), Vec2(0.45f, -0.6f)}) {
            cell.Fill(Moved(Circle(0.35f, 40), cherry));
            // The stem starts 0.3 above the cherry's centre, inside its radius of 0.35, so no gap
            // shows. Both stems end at the same point.
            cell.Stroke(SmoothThrough(Outline{cherry + Vec2(0, 0.3f), Vec2(0.1f * cherry.x, 0.4f), {0.2f, 0.9f}}, 8),
                        0.07f);
        }
        return;
    case 11: return cell.Stroke(Arc(0.75f, 60, 300, 48), 0.35f);
    case 12:
        cell.Fill(Circle(0.45f, 48));
        // Twelve rays, 30 degrees apart. They start at 0.62 and the disc ends at 0.45, which
        // leaves a clear ring between them.
        for (int ray = 0; ray < 12; ++ray)
            cell.Stroke({OnCircle(30.0f * ray, 0.62f), OnCircle(30.0f * ray, 0.98f)}, 0.08f);
        return;
    case 13:
        cell.Stroke(Circle(0.7f, 64), 0.08f, Ends::Closed);
        // The four arms cross the circle at 0.7 and stop at 0.25, so the middle stays open.
        cell.Stroke({{-1, 0}, {-0.25f, 0}}, 0.08f);
        cell.Stroke({{0.25f, 0}, {1, 0}}, 0.08f);
        cell.Stroke({{0, -1}, {0, -0.25f}}, 0.08f);
        return cell.Stroke({{0, 0.25f}, {0, 1}}, 0.08f);
    case 14:
        for (const float y : {0.5f, 0.0f, -0.5f})
            cell.Fill({{-1 + y * 0.3f, y - 0.15f},
                       {1 - y * 0.4f, y - 0.15f},
                       {1.1f - y * 0.4f, y + 0.15f},
                       {-0.9f + y * 0.3f, y + 0.15f}});
        return;
    default:
        cell.Stroke(Circle(0.95f, 6), 0.18f, Ends::Closed);
        return cell.Stroke(Circle(0.45f, 48), 0.12f, Ends::Closed);
    }
}

void BakeLetters(Output& output) {
    // Exactly 64 characters, one for each cell of the 8 by 8 grid. A character's position is its
    // cell, so new ones cannot simply be inserted; with two or more fewer, substr would throw for
    // the last cells.
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789&!";
    const Font font(ReadFile(FontFile("Fonts/Logo")));
    // Capturing by reference is fine here because DrawAtlas calls the function before it returns.
    // The text is placed by the cell's centre in pixels, past the cell's own units, so its size is
    // in pixels too.
    output.Add("Decals/Letters.png", DrawAtlas(8, {128, 128}, [&](const Cell& cell, int index) {
                   cell.canvas.Text(font, letters.substr(index, 1), cell.centre, {.size = 88}, ink);
               }));
}

// The lambda must copy what it captures: it runs after this function has returned, when the string
// behind `name` may be gone.
Job AtlasJob(const std::string& name, IVec2 cellSize, void (*draw)(const Cell&, int)) {
    return {"decals/" + name, {}, [=](Output& output) {
                output.Add("Decals/" + name + ".png", DrawAtlas(4, cellSize, draw));
            }};
}

std::vector<Job> PlanDecals() {
    // Each atlas is four cells wide and high, so cells of 512 by 256 make a picture of 2048 by
    // 1024. The letters have a job of their own because they need a font and a finer grid.
    return {AtlasJob("Geometry", {256, 256}, &DrawGeometry),
            AtlasJob("Pinstripes", {512, 256}, &DrawPinstripe),
            AtlasJob("Flames", {512, 256}, &DrawFlame),
            AtlasJob("Flags", {384, 256}, &DrawFlag),
            AtlasJob("Street", {256, 256}, &DrawStreet),
            {"decals/Letters", {ContentFolder() / "fonts.json"}, &BakeLetters}};
}

const Recipe recipe(&PlanDecals);

} // namespace
} // namespace bake
