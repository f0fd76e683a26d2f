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
    Canvas& canvas;
    Vec2 centre;
    float unit; ///< pixels

    Outline InPixels(Outline line) const {
        for (Vec2& point : line)
            point = centre + point * Vec2(unit, -unit);
        return line;
    }
    void Fill(const Outline& shape) const { canvas.FillOutline(InPixels(shape), ink); }
    void Stroke(const Outline& line, float width, Ends ends = Ends::Open) const {
        canvas.Stroke(InPixels(line), width * unit, ink, ends);
    }
    /// As from a loaded brush: swelling in the middle, and fine at both ends.
    void Brushstroke(const Outline& line, float width) const {
        for (size_t i = 1; i < line.size(); ++i)
            Stroke({line[i - 1], line[i]}, width * (0.35f + 0.65f * std::sin(Radians(180.0f * i / line.size()))));
    }
};

Bytes DrawAtlas(int across, IVec2 cellSize, const std::function<void(const Cell&, int)>& draw) {
    Canvas canvas(cellSize * across, ink.WithAlpha(0));
    for (int i = 0; i < across * across; ++i)
        draw({canvas, (Vec2(i % across, i / across) + 0.5f) * Vec2(cellSize), cellSize.y * 0.46f}, i);
    return canvas.ToImage().ToPng();
}

Outline Star(int points, float waist) {
    Outline star;
    for (int i = 0; i < 2 * points; ++i)
        star.push_back(OnCircle(90 + 180.0f * i / points, i % 2 ? waist : 1));
    return star;
}

/// Eight shapes, first solid and then in outline.
void DrawGeometry(const Cell& cell, int index) {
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
        for (int i = 0; i <= index; ++i)
            cell.Stroke({{-2.1f, 0.16f * i - 0.08f * index}, {2.1f, 0.16f * i - 0.08f * index}}, i ? 0.03f : 0.07f);
        return;
    }
    const int tiers = 2 + (index - 4) / 4;
    const float curl = 380.0f + 70 * (index % 4);
    const auto fourfold = [&](const Outline& line) {
        for (const Vec2 flip : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            Outline flipped = line;
            for (Vec2& point : flipped)
                point *= flip;
            if (flip.y > 0 || index % 2 == 0)
                cell.Brushstroke(flipped, 0.05f);
        }
    };
    fourfold(SmoothThrough(Outline{{0, 0.3f}, {0.2f, 0.09f}, {0.9f, 0.02f}, {2.05f, 0}}, 16));
    for (int tier = 0; tier < tiers; ++tier)
        fourfold(Scroll({0.05f, 0.04f}, 3 + 48.0f * tier / tiers, 2.7f - 1.7f * tier / tiers, curl));
}

/// Licks that stream to the right, first solid and then in outline.
void DrawFlame(const Cell& cell, int index) {
    const int licks = 2 + index % 4;
    const float sway = index % 8 < 4 ? 0.1f : 0.2f;
    for (int lick = 0; lick < licks; ++lick) {
        const float place = 2.0f * lick / (licks - 1) - 1;
        const float length = 4 - 1.1f * std::abs(place) - 0.5f * (lick % 2);
        Outline lower, upper;
        for (const float along : Steps(0, 1, 40)) {
            const Vec2 spine(length * along - 2,
                             0.55f * place * std::sqrt(along) + sway * along * std::sin(11 * along + 0.6f * lick));
            const float swell = std::sin(Radians(179.9f) * std::pow(along, 0.45f));
            const Vec2 half(0, 0.004f + swell * (0.1f + 0.4f / licks));
            lower.push_back(spine - half);
            upper.push_back(spine + half);
        }
        lower.insert(lower.end(), upper.rbegin(), upper.rend());
        if (index < 8)
            cell.Fill(lower);
        else
            cell.Stroke(lower, 0.035f, Ends::Closed);
    }
}

void BakeLetters(Output& output) {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789&!";
    const Font font(ReadFile(FontFile("Fonts/Logo")));
    output.Add("Decals/Letters.png", DrawAtlas(8, {128, 128}, [&](const Cell& cell, int index) {
                   cell.canvas.Text(font, letters.substr(index, 1), cell.centre, {.size = 88}, ink);
               }));
}

Job AtlasJob(const std::string& name, IVec2 cellSize, void (*draw)(const Cell&, int)) {
    return {"decals/" + name, {}, [=](Output& output) {
                output.Add("Decals/" + name + ".png", DrawAtlas(4, cellSize, draw));
            }};
}

std::vector<Job> PlanDecals() {
    return {AtlasJob("Geometry", {256, 256}, &DrawGeometry),
            AtlasJob("Pinstripes", {512, 256}, &DrawPinstripe),
            AtlasJob("Flames", {512, 256}, &DrawFlame),
            {"decals/Letters", {ContentFolder() / "fonts.json"}, &BakeLetters}};
}

const Recipe recipe(&PlanDecals);

} // namespace
} // namespace bake
