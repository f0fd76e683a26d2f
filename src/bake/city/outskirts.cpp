/*
 * Closes off the city beyond its outer kerbs. Each stretch of edge, one block long, gets its own
 * site and a lot in which x runs along the kerb and z points away from the city, so the same
 * helpers serve all four sides. The west gets promenade, wall and beach, the others a pavement and
 * a garden wall. Hills and sea are single meshes in the shared model, placed so that their near
 * edges disappear under or behind what the stretches have built.
 */
#include "bake/city/outskirts.h"

#include "bake/city/streets.h"
#include "bake/mesh/editing.h"
#include "bake/mesh/shapes.h"
#include "bake/texture/noise.h"

namespace bake {
namespace {

constexpr float kerb = CityPlan::kerbHeight;
constexpr float seaLevel = -1.2f;
constexpr float barrierHeight = 40; ///< unseen; no hop clears it
// An eighth of the default block pitch of 110, so a stretch of one block divides into whole
// pieces.
constexpr float wallPiece = 13.75f;

/// `along` is the stretch of the edge that this lot covers; its z = 0 is the kerb.
void AddEdgePavement(Site& site, Vec2 along, float width) {
    const Outline line = Subdivided(Outline{{along.x, 0}, {along.y, 0}}, wallPiece / 2);
    // The kerb's face starts slightly below the road and leans back as it rises, so no gap shows
    // where the two meet.
    site.Band(Surface::Paving, Moved(line, {0, -0.04f}), -0.03f, Moved(line, {0, 0.03f}), kerb,
              Shaded(colors::white, 0.4f), colors::white);
    // Runs one metre past `width`, and so right under the wall, which is half a metre thick.
    site.Band(Surface::Paving, Moved(line, {0, 0.03f}), kerb, Moved(line, {0, width + 1}), kerb, colors::white,
              Shaded(colors::white, 0.8f));
    for (const float fraction : {0.25f, 0.75f})
        AddLamp(site, {Lerp(along.x, along.y, fraction), 0.9f});
}

/// In pieces that step with the ground.
void AddEdgeWall(Site& site, Vec2 along, float z, float height, Color color) {
    const std::vector<float> ends = Steps(along.x, along.y, RoundToInt((along.y - along.x) / wallPiece));
    // Heights in a lot count from the ground at its origin, so this is subtracted to give each
    // piece its own foot.
    const float level = site.plan.GroundAt(site.InPlan({}));
    for (size_t i = 1; i < ends.size(); ++i) {
        const Rect piece{{ends[i - 1], z}, {ends[i], z + 0.5f}};
        const float foot = site.plan.GroundAt(site.InPlan(piece.Center())) - level;
        // Sunk a metre below its foot, so that sloping ground opens no gap beneath it.
        site.Block(Surface::Plain, piece, {foot - 1, foot + height, color, 0.45f});
        // A post, wider and taller than the wall, covers the joint where two pieces may differ in
        // height.
        site.Block(Surface::Trim, Grown(Rect::At(piece.min, Vec2(0.5f)), 0.15f),
                   {foot - 1, foot + height + 0.3f, color, 0.6f});
        // Reaches 4 metres behind the wall to stop fast cars, and overlaps its neighbours by 0.2
        // so that no slit is left between them.
        site.Obstacle({piece.min - Vec2(0.1f, 0), piece.max + Vec2(0.1f, 4)}, barrierHeight);
    }
}

void AddLifeguardHut(Site& site, Vec2 place) {
    constexpr uint32_t paints[] = {0x64c8d8, 0xffb4b4, 0xffdc78};
    const Rect cabin = Grown({place, place}, 1.5f);
    for (const Vec2 leg : CornersOf(cabin))
        site.Block(Surface::Trim, Grown({leg, leg}, 0.1f), {-1.5f, 1.6f, colors::white});
    site.Ledge(Surface::Plain, Grown(cabin, 0.7f), {1.6f, 1.8f, colors::white});
    site.Block(Surface::Plain, cabin, {1.8f, 4, Color::Rgb(site.random.Pick(paints))});
    site.Ledge(Surface::Plain, Grown(cabin, 0.5f), {4, 4.2f, Color::Rgb(0xd85040)});
}

void AddParasol(Site& site, Vec2 place) {
    constexpr uint32_t cloths[] = {0xe84838, 0xffc83c, 0x28a8c8, 0xffffff};
    // Between 8 and 26 metres down the beach the sand falls from about -0.45 to -0.8, so a foot at
    // -0.9 is buried at each of these places.
    const Vec3 foot(place.x, -0.9f, place.y);
    site.Add(Surface::Trim, Moved(Lathe({{0.03f, 0}, {0.03f, 2.3f}, {1.5f, 2.1f}, {0, 2.7f}}, 7, 20), foot),
             Color::Rgb(site.random.Pick(cloths)));
}

void AddSeafront(Site& site, Vec2 along) {
    AddEdgePavement(site, along, promenadeWidth);
    AddEdgeWall(site, along, promenadeWidth, 0.55f, Color::Rgb(0xf4ecdc));
    for (const float x : Steps(along.x + 5, along.y - 5, 9))
        site.Plant("Palm", {x, site.random.Chance(0.5f) ? 2.2f : promenadeWidth - 2});

    const Outline top = Subdivided(Outline{{along.x, promenadeWidth}, {along.y, promenadeWidth}}, wallPiece);
    const Outline tideMark = Moved(top, {0, beachWidth * 0.7f});
    // The sand starts below the promenade, and the wall's sunken foot covers the step.
    site.Band(Surface::Sand, top, -0.3f, tideMark, -0.9f, colors::white, colors::white);
    // Carries on to 0.2 below the sea, so it passes through the water's surface about 44 metres
    // from the promenade instead of ending at it.
    site.Band(Surface::Sand, tideMark, -0.9f, Moved(top, {0, beachWidth + 8}), seaLevel - 0.2f, colors::white,
              Color::Rgb(0x9c9488));
    // Starts just before that waterline, and floats slightly above the sea so that the two
    // surfaces do not coincide.
    const Outline surf = Moved(top, {0, beachWidth - 2});
    site.Band(Surface::Plain, surf, seaLevel + 0.1f, Moved(surf, {0, 7}), seaLevel + 0.05f, colors::white,
              Color::Rgb(0x78c8c8));

    AddLifeguardHut(site, {Lerp(along.x, along.y, site.random.Value()), promenadeWidth + 24});
    for (int i = 0; i < 5; ++i)
        AddParasol(site,
                   {Lerp(along.x, along.y, site.random.Value()), promenadeWidth + site.random.Range(8.0f, 26.0f)});
}

void AddGardenWall(Site& site, Vec2 along) {
    const float width = site.plan.pavementWidth;
    AddEdgePavement(site, along, width);
    AddEdgeWall(site, along, width, 2.2f, Color::Rgb(0xe8c8a0));
    // At least 2.5 metres beyond the pavement, which leaves 2 metres between the trunk and the
    // back of the wall.
    for (const float x : Steps(along.x + 7, along.y - 7, 6))
        site.Plant(site.random.Chance(0.6f) ? "Tree" : "Palm", {x, width + site.random.Range(2.5f, 7.0f)});
}

/// Rises from behind the walls, and falls into the sea.
void AddHills(CityWorks& works) {
    constexpr float far = 1250;
    const CityPlan& plan = works.plan;
    // Lies 0.4 into the garden wall, which is 0.5 thick, so the inner edge of the hills is hidden
    // inside it.
    const float inner = plan.HalfSize() + plan.roadWidth / 2 + plan.pavementWidth + 0.4f;
    const Noise ridges{.cells = IVec2(9), .layers = 3, .seed = 4};

    // Rings around three sides of the city, each further out than the last.
    std::vector<Polyline> rings;
    for (const float out : {0.0f, 14.0f, 60.0f, 130.0f, 220.0f, 340.0f, 500.0f}) {
        const float reach = inner + out;
        // The coast moves out by only a third of what the other sides do.
        const float coast = -inner - promenadeWidth - beachWidth - out / 3;
        const Outline corners{{coast, reach}, {reach, reach}, {reach, -reach}, {coast, -reach}};
        Polyline& ring = rings.emplace_back();
        for (size_t side = 0; side < 3; ++side) {
            // Later sides drop their first point, which the previous side has already added as its
            // last. Every ring must end up with the same number of points for the loft.
            for (const float t : Steps(0, 1, 22) | std::views::drop(side > 0)) {
                const Vec2 place = Lerp(corners[side], corners[side + 1], t);
                const float inland = SmoothStep(0, 1, (place.x - coast) / 260);
                // Zero on the innermost ring, so the hills begin at ground level. The noise then
                // varies the height from place to place.
                const float rise = SmoothStep(0, 210, out / 520) * (0.25f + 1.1f * ridges.At(place / (2 * far) + 0.5f));
                // The ends of a ring, on the coast, are sunk a metre below the sea. Elsewhere the
                // rise fades in over 260 metres from the coast.
                ring.push_back(plan.InWorld(place, place.x == coast ? seaLevel - 1 : rise * inland));
            }
        }
    }

    MeshData hills = Flipped(Loft(rings, {.crease = 180}));
    for (const Vec3 point : hills.positions) {
        // High ground turns dry: at a height of 85 with noise of 0.5, this is 0.5 + 0.5 - 0.45 =
        // 0.55, slightly more than half way to the dry colour.
        const float dryness = Clamp01(point.y / 170 + ridges.At(Vec2(point.z, point.x) / 700.0f) - 0.45f);
        hills.colors.push_back(Lerp(Color::Rgb(0x5c7840), Color::Rgb(0xb49c64), dryness).ToLinear());
    }
    works.model.AddPart("Hills", hills, LookOf(Surface::Plain).material).castsShadow = false;
}

void AddSea(CityWorks& works) {
    constexpr float far = 2600;
    constexpr float tile = 28;
    // The water runs on under the beach and ends beneath the promenade, where its straight edge is
    // out of sight.
    const float shore = -works.plan.HalfSize() - promenadeWidth;
    const MeshData water =
        Fill({{-far, seaLevel, -far}, {-far, seaLevel, far}, {shore, seaLevel, far}, {shore, seaLevel, -far}});
    // The first of the frames that `BakeGround` writes.
    const MaterialData look{.name = "Sea", .texture = "City/Water/0", .smoothness = 0.72f};
    works.model.AddPart("Sea", PlanarMapped(water, {}, axis::right * tile, axis::forward * tile), look).castsShadow =
        false;
}

} // namespace

void AddOutskirts(CityWorks& works) {
    const CityPlan& plan = works.plan;
    const float kerbLine = plan.HalfSize() + plan.roadWidth / 2;
    for (const float yaw : {-90.0f, 0.0f, 90.0f, 180.0f}) {
        for (int block = 0; block < plan.BlocksAcross(); ++block) {
            Site site(works, fmt::format("Edge {} {}", yaw, block));
            // Puts the origin at the middle of this side's kerb line: a yaw of -90 gives an angle
            // of 180, which is the west.
            site.EnterLot(OnCircle(90 - yaw, kerbLine), yaw);
            Vec2 along(plan.Junction(Vec2(block)).x, plan.Junction(Vec2(block + 1)).x);
            // The ends run on into the corners.
            along.x -= block == 0 ? plan.roadWidth / 2 + promenadeWidth : 0;
            along.y += block == plan.BlocksAcross() - 1 ? plan.roadWidth / 2 + promenadeWidth : 0;
            (yaw == -90 ? AddSeafront : AddGardenWall)(site, along);
        }
    }
    AddHills(works);
    AddSea(works);
}

} // namespace bake
