/*
 * Builds the streets of the city: asphalt, painted lines, crossings, kerbs with what stands along
 * them, and the graph of the road middles. Except in the graph, geometry is placed in the current
 * lot, which is state held by the Site. AddRoadsFrom and ForEachSide enter a lot, helpers such as
 * AddRoad and AddStreetFurniture then work in its coordinates, and LeaveLot ends it. So the
 * helpers give the right result only after a lot has been entered. AddRoadGraph uses no lot and
 * writes straight into the layout.
 */
#include "bake/city/streets.h"

namespace bake {
namespace {

constexpr Color whitePaint = Color::Rgb(0xdcd8d0);
constexpr Color yellowPaint = Color::Rgb(0xe0ac38);
// Asphalt lies at height 0, so this keeps the paint out of its plane.
constexpr float paintLift = 0.012f;
constexpr float cornerRadius = 5;
constexpr float parkingLane = 2.3f;
constexpr float crossingDepth = 3.5f;

/// Dark in the gutters and where cars drip oil.
Color RoadShade(float across, float halfWidth) {
    const float offset = std::abs(across);
    return Shaded(colors::white, offset > halfWidth - 0.1f ? 0.55f : std::abs(offset - 2.6f) < 0.1f ? 0.8f : 1);
}

void Paint(Site& site, const Rect& area, Color color) {
    site.Ground(Surface::Markings, area, paintLift, color);
}

/// Along +z of the current lot, whose origin is a junction.
void AddRoad(Site& site) {
    const float half = site.plan.roadWidth / 2;
    // The road stops half a road width short of both junction middles, because AddRoadsFrom lays
    // the junction square itself.
    const float end = site.plan.blockPitch - half;
    const float edge = half - parkingLane;
    site.Ground(Surface::Asphalt, {{-half, half}, {half, end}}, 0,
                [half](Vec2 place) { return RoadShade(place.x, half); }, {-half, -edge, -2.6f, 0, 2.6f, edge, half});

    // The crossing ends 4.5 m beyond the junction square and the lines start at 6 m. The stop line
    // takes the last half metre of that gap.
    const float from = half + crossingDepth + 2.5f;
    const float to = end - crossingDepth - 2.5f;
    for (const float side : {-1.0f, 1.0f}) {
        Paint(site, {{side * 0.16f - 0.065f, from}, {side * 0.16f + 0.065f, to}}, yellowPaint);
        Paint(site, {{side * edge - 0.06f, from}, {side * edge + 0.06f, to}}, whitePaint);
    }
    // Each stop line covers only the half of the road that leads to its own junction: negative x
    // at the near end, positive x at the far end.
    Paint(site, {{-edge, from - 0.5f}, {0, from}}, whitePaint);
    Paint(site, {{0, to}, {edge, to + 0.5f}}, whitePaint);
    for (const float z : {half + 1, end - 1 - crossingDepth})
        for (float x = -half + 0.9f; x < half - 1; x += 1.4f)
            Paint(site, Rect::At({x, z}, {0.65f, crossingDepth}), whitePaint);
}

bool IsBusy(District district) {
    return district == District::Downtown || district == District::Shops || district == District::Beachfront;
}

/// Along one side of a block; the lot's z = 0 is the kerb.
void AddStreetFurniture(Site& site, District district) {
    constexpr float fromKerb = 0.9f;
    const float length = site.plan.blockPitch - site.plan.roadWidth;
    for (const float along : {0.2f, 0.7f})
        AddLamp(site, {along * length, fromKerb});

    // Downtown draws once for the whole side, so a side there may have no palms at all. In busy
    // districts each of the five places then passes at 0.7, about 3.5 palms a side, while quiet
    // districts fill all five.
    const bool hasPalms = district != District::Downtown || site.random.Chance(0.5f);
    for (const float along : {0.1f, 0.32f, 0.46f, 0.6f, 0.86f})
        if (hasPalms && (!IsBusy(district) || site.random.Chance(0.7f)))
            site.Plant(district == District::Downtown ? "ShortPalm" : "Palm", {along * length, fromKerb + 0.2f});

    if (site.random.Chance(0.3f))
        site.Prop("Hydrant", {0.93f * length, fromKerb});
    if (IsBusy(district) && site.random.Chance(0.7f))
        site.Prop("Bin", {0.26f * length, fromKerb});
    if (district == District::Shops && site.random.Chance(0.3f))
        for (const float along : {0.52f, 0.53f, 0.541f})
            site.Prop("Box", {along * length, 3.6f}, site.random.Range(-25.0f, 25.0f));

    // Cars pass this side from its right end to its left, so their light stands at the left end and looks back.
    if (district == District::Downtown ||
        (district == District::Shops && site.InPlan({}).x > -site.plan.HalfSize() / 2))
        site.Prop("TrafficLight", {cornerRadius, fromKerb}, -90);

    // Negative z is on the road side of the kerb, so -1.15 m is the middle of the parking lane.
    // The range keeps the car in the middle half of the side, away from the corners.
    const Placement car = site.Place("", {site.random.Range(0.25f, 0.75f) * length, -parkingLane / 2}, -90, 0);
    site.works.layout.parkedCars.push_back(car);
}

} // namespace

// The turn of -90 degrees a step must match the order in which CornersOf yields the corners.
// `build` gets no arguments and finds its place through the site's current lot. Each EnterLot
// replaces the one before, and no lot is current afterwards.
void ForEachSide(Site& site, const Rect& area, const std::function<void()>& build) {
    for (float yaw = 0; const Vec2 corner : CornersOf(area)) {
        site.EnterLot(corner, yaw);
        build();
        yaw -= 90;
    }
    site.LeaveLot();
}

void AddLamp(Site& site, Vec2 place) {
    site.Prop("LampPost", place);
    // Ten centimetres over the pavement: at four, seen from a driver's eye, the pool was lost under the paving.
    site.Patch(Surface::LampLight, place - Vec2(0, 2.5f), {22, 17}, CityPlan::kerbHeight + 0.1f);
}

void AddRoadsFrom(Site& site, IVec2 junction) {
    const CityPlan& plan = site.plan;
    const float half = plan.roadWidth / 2;
    site.EnterLot(plan.Junction(junction));
    // It reaches under the rounded corners of the pavements, and a little under the roads, which hides any crack.
    const float reach = half + cornerRadius;
    site.Ground(Surface::Asphalt, Grown({}, reach), -0.02f, Shaded(colors::white, 0.6f));
    site.Ground(Surface::Asphalt, Grown({}, half), 0, [](Vec2) { return Shaded(colors::white, 0.9f); },
                {-half, 0, half});
    // Junctions count from 0 to BlocksAcross, and each road is laid from its lower end. With 5
    // blocks, junction 5 starts no road, so none sticks out of the city and none is laid twice.
    if (junction.y < plan.BlocksAcross())
        AddRoad(site);
    // Turned by 90 degrees, the same AddRoad lays the road along the other axis.
    site.EnterLot(plan.Junction(junction), 90);
    if (junction.x < plan.BlocksAcross())
        AddRoad(site);
    site.LeaveLot();
}

// Three bands make up the pavement: the upright kerb face, the kerb's top and the paving behind
// it. The face starts at -0.03, below both the asphalt at 0 and the underlay at -0.02, so no slit
// opens at its foot.
void AddPavement(Site& site, IVec2 block) {
    constexpr float kerbWidth = 0.25f;
    constexpr float kerb = CityPlan::kerbHeight;
    const CityPlan& plan = site.plan;
    const Rect area = plan.BlockAt(block);
    const District district = plan.DistrictAt(block);

    const Outline rounded = Moved(RoundedRectangle(area.Size(), cornerRadius, 4), area.Center());
    const Outline edge = Subdivided(rounded, plan.IsPlain(area) ? plan.blockPitch : 11, Ends::Closed);
    // Repeats the first point at the end, so that a band closes on itself. Every ring is inset
    // from the same edge, which keeps the points of neighbouring rings in step.
    const auto ring = [&](float inset) {
        Outline outline = Inset(edge, inset);
        outline.push_back(outline.front());
        return outline;
    };
    const Color wallFoot = Shaded(colors::white, IsBusy(district) ? 0.55f : 0.95f);
    // Sheer, because a wheel that landed on a slanted face would take it for a steep ramp.
    site.Band(Surface::Paving, ring(0), -0.03f, ring(0), kerb, Shaded(colors::white, 0.4f), colors::white);
    site.Band(Surface::Paving, ring(0), kerb, ring(kerbWidth), kerb, colors::white, colors::white);
    site.Band(Surface::Paving, ring(kerbWidth), kerb, ring(plan.pavementWidth), kerb, Shaded(colors::white, 0.85f),
              wallFoot);
    ForEachSide(site, area, [&] { AddStreetFurniture(site, district); });
}

void AddRoadGraph(const CityPlan& plan, CityLayout& layout) {
    constexpr int piecesInRoad = 6;
    std::map<std::pair<int, int>, int> indices;
    const auto point = [&](IVec2 at) {
        // The whole-number key lets crossing roads share one point, with no comparing of floats.
        // The index is the size before the push, so the push must follow at once.
        const auto [entry, isNew] = indices.try_emplace({at.x, at.y}, static_cast<int>(layout.roadPoints.size()));
        if (isNew)
            layout.roadPoints.push_back(plan.InWorld(plan.Junction(Vec2(at) / float{piecesInRoad})));
        return entry->second;
    };
    // With 2 blocks across, `last` is 12 and the roads lie at 0, 6 and 12. That gives 72 links but
    // only 69 points, since the 9 junctions are shared.
    const int last = plan.BlocksAcross() * piecesInRoad;
    for (int road = 0; road <= last; road += piecesInRoad) {
        for (int along = 0; along < last; ++along) {
            layout.roadLinks.push_back({point({road, along}), point({road, along + 1})});
            layout.roadLinks.push_back({point({along, road}), point({along + 1, road})});
        }
    }

    layout.roadWidth = plan.roadWidth;
    // Halfway between the middle of the road and the parking lane, a quarter of a block along. A
    // road 14 m wide would give (7 - 2.3) / 2 = 2.35 m.
    const Vec2 inLane((plan.roadWidth / 2 - parkingLane) / 2, plan.blockPitch / 4);
    for (const Vec2 junction : plan.spawnPoints)
        layout.spawnPoints.push_back(plan.InWorld(plan.Junction(junction) + inLane));
}

} // namespace bake
