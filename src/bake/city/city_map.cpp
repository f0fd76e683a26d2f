/*
 * Draws the finished city as one picture, taking districts from the plan and roads from the
 * layout. One mapping turns world metres into pixels and flips the north axis. Ground areas are
 * bent with the streets first, while footprints are mapped as they are. Later paint covers earlier
 * paint, so the order is ground, blocks, buildings, roads.
 */
#include "bake/city/city_map.h"

#include "bake/city/outskirts.h"
#include "bake/texture/canvas.h"

namespace bake {
namespace {

constexpr int mapPixels = 1536;

Color ColorOf(District district) {
    switch (district) {
    case District::Park: return Color::Rgb(0x2c5440);
    case District::Houses: return Color::Rgb(0x28382f);
    case District::Contest: return Color::Rgb(0x4c4430);
    default: return Color::Rgb(0x282c38);
    }
}

} // namespace

Image PaintMap(const CityWorks& works) {
    const CityPlan& plan = works.plan;
    const CityLayout& layout = works.layout;
    // Needs the layout's bounds to be set. A map 1200 metres wide gives 1.28 pixels per metre.
    const float scale = mapPixels / (layout.mapMax.x - layout.mapMin.x);
    const auto onMap = [&](Vec2 place) { return Vec2(place.x - layout.mapMin.x, layout.mapMax.y - place.y) * scale; };
    const auto pointOnMap = [&](Vec3 point) { return onMap({point.x, point.z}); };

    Canvas canvas(IVec2(mapPixels), Color::Rgb(0x1e2a26));
    const auto fill = [&](const Rect& area, Color color) {
        // Cut into short pieces before bending, as a long edge with only its corners moved would
        // stay straight along the bay.
        Outline outline = Subdivided(CornersOf(area), 40, Ends::Closed);
        for (Vec2& place : outline)
            place = pointOnMap(plan.InWorld(place));
        canvas.FillOutline(outline, color);
    };
    const float sand = -plan.HalfSize() - plan.roadWidth / 2 - promenadeWidth;
    fill({layout.mapMin, {sand, layout.mapMax.y}}, Color::Rgb(0x6c6048));
    fill({layout.mapMin - Vec2(plan.bay.depth, 0), {sand - beachWidth, layout.mapMax.y}}, Color::Rgb(0x183c58));
    for (int x = 0; x < plan.BlocksAcross(); ++x)
        for (int y = 0; y < plan.BlocksAcross(); ++y)
            fill(Grown(plan.BlockAt({x, y}), 2), ColorOf(plan.DistrictAt({x, y})));

    // Copied, since the outline is changed in place and the works are const.
    for (Outline footprint : works.footprints) {
        footprint = Inset(footprint, 0.5f);
        std::ranges::transform(footprint, footprint.begin(), onMap);
        canvas.FillOutline(footprint, Color::Rgb(0x444a5c));
    }
    for (const auto [from, to] : layout.roadLinks)
        canvas.Stroke({pointOnMap(layout.roadPoints[from]), pointOnMap(layout.roadPoints[to])},
                      layout.roadWidth * scale, Color::Rgb(0x9498a4));
    return canvas.ToImage();
}

} // namespace bake
