/*
 * Furnishes the cabin with door panels, carpet, shelves, benches, dashboard and steering wheel.
 * The cabin's foot line gives the edge from which AddTub hangs the panels and Shelf fills the
 * front and back, while Belt gives the height that the benches, the dashboard and the wheel share.
 * The carpet follows the chassis floor through FloorHeight. MakeInterior checks for a bench before
 * anything else, because the tub and the rear shelf both read the last one. MakeSteeringWheel is
 * independent of it and may be called before or after.
 */
#include "bake/cars/shape/interior.h"

#include "bake/cars/shape/chassis.h"

namespace bake {
namespace {

constexpr float driverX = -0.38f;
constexpr float panelThickness = 0.05f;

float CarpetHeight(const CarShape& shape, float z) {
    return FloorHeight(shape, z) + 0.03f;
}

void AddTub(const CarShape& shape, const Polyline& foot, Surfaces& interior) {
    const InteriorShape& colors = shape.interior;
    const float middle = (foot.front().z + foot.back().z) / 2;
    std::vector<Polyline> rows(6);
    for (const Vec3 edge : foot) {
        // Moves the edge inward in proportion to its distance from the middle. At the full half
        // width that is exactly panelThickness; lengthwise the pull is half as strong.
        const Vec3 inner =
            edge - Vec3(edge.x, 0, (edge.z - middle) * 0.5f) * (panelThickness / shape.cabin.base.halfWidth);
        const float floor = CarpetHeight(shape, inner.z);
        // No row sinks below the carpet. The drop of 2 relies on this to land on the floor,
        // whatever the height of the belt.
        const auto down = [&](float by) { return Vec3(inner.x, std::max(inner.y - by, floor), inner.z); };
        // One point for each of the six rows, from the rim down the panel and across to the centre
        // line. The two counts must agree, as must the row numbers given to `band`.
        const Vec3 points[] = {edge + axis::up * 0.004f, down(0.005f), down(0.12f), down(0.34f), down(2),
                               {0, floor, inner.z}};
        for (size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(points[row]);
    }
    const auto band = [&](int first, int last, Color color) {
        // Both row numbers are included, so neighbouring bands share a row and meet without a gap
        // while keeping separate colours.
        interior.AddPair(Finish::Upholstery, Tinted(Loft({rows.begin() + first, rows.begin() + last + 1}), color));
    };
    band(0, 2, colors.color);
    band(2, 3, colors.pleats);
    band(3, 5, (colors.color * 0.6f).WithAlpha(1));
    const float rear = colors.benches.back();
    // The section's heights are absolute. Its top at 0.39 clears the chassis tunnel, which rises
    // to 0.37 between the axles.
    const MeshData tunnel = Sweep({{0.22f, 0.2f}, {0.12f, 0.39f}, {-0.12f, 0.39f}, {-0.22f, 0.2f}},
                                  {{0, 0, rear}, {0, 0, colors.dash + 0.3f}}, {.section = Ends::Open, .crease = 80});
    interior.Add(Finish::Upholstery, Tinted(tunnel, (colors.color * 0.6f).WithAlpha(1)));
}

/// Fills the cabin's opening beyond a line across it: the top of the dashboard, or the parcel shelf.
MeshData Shelf(const Polyline& foot, float z, float direction) {
    std::vector<Polyline> rows(2);
    // Points up to 0.12 on the wrong side of the line still count, so the shelf reaches the rim
    // even if no foot point falls on z. Facing forward from z = 0.5, it takes those beyond 0.38.
    for (const Vec3 edge : foot)
        if ((edge.z - z) * direction > -0.12f) {
            rows[0].push_back(edge - axis::up * 0.004f);
            rows[1].emplace_back(edge.x, edge.y - 0.004f, z);
        }
    // Loft needs two points in a row to make a surface, so a line beyond the opening yields an
    // empty mesh.
    return rows[0].size() < 2 ? MeshData() : Loft(rows, {.crease = 80});
}

/// A cushion and a backrest in one line, as (ahead of the back, y), drawn across the car in rolls.
MeshData Bench(const InteriorShape& colors, float back, float halfWidth, float top) {
    constexpr int rolls = 10;
    const float seat = top - 0.42f;
    const Outline side = RoundCorners(Outline{{0.58f, seat - 0.2f},
                                              {0.62f, seat + 0.04f},
                                              {0.12f, seat - 0.02f},
                                              {0.01f, top},
                                              {-0.14f, top - 0.01f},
                                              {-0.04f, seat - 0.2f}},
                                      0.07f, 2);
    const auto piece = [&](float from, float to, Color color, bool capped) {
        std::vector<Polyline> rows;
        // Each piece has four cross-sections, with the outer two drawn in by 0.007. Where two
        // pieces meet, this leaves the groove between rolls; a capped end is drawn in by 0.03 and
        // filled.
        for (const float share : {0.0f, 0.25f, 0.75f, 1.0f}) {
            Polyline& row = rows.emplace_back();
            const float sunk = share == 1 && capped ? 0.03f : share == 0 || share == 1 ? 0.007f : 0;
            for (const Vec2 point : Inset(side, sunk))
                row.emplace_back(Lerp(from, to, share), point.y, back + point.x);
        }
        MeshData mesh = Flipped(Loft(rows, {.crease = 80}));
        if (capped)
            mesh.Append(Flipped(Fill(rows.back())));
        return Tinted(mesh, color);
    };

    const float centre = 0.1f;
    const float bolster = halfWidth - 0.14f;
    MeshData half = piece(bolster, halfWidth, colors.color, true);
    // Five rolls a side between the plain centre and the bolster. With a half width of 0.64 the
    // bolster starts at 0.5 and each roll is 0.08 wide.
    const std::vector<float> seams = Steps(centre, bolster, rolls / 2);
    for (size_t i = 0; i + 1 < seams.size(); ++i)
        half.Append(piece(seams[i], seams[i + 1], colors.pleats, false));
    // The centre piece already spans both sides, so it stays out of the mirroring.
    return Merged({Symmetric(half), piece(-centre, centre, colors.color, false)});
}

void AddDashboard(const CarShape& shape, float belt, Surfaces& interior) {
    const float z = shape.interior.dash;
    const float halfWidth = shape.cabin.base.halfWidth - 0.04f;
    interior.Add(
        Finish::Upholstery,
        Tinted(RoundedBox({0, belt - 0.08f, z + 0.04f}, {2 * halfWidth, 0.22f, 0.2f}, 0.05f), shape.interior.color));
    interior.Add(Finish::Aluminum, Box({0, belt - 0.085f, z - 0.06f}, {2 * halfWidth - 0.14f, 0.075f, 0.008f}));
    interior.Add(Finish::Upholstery,
                 Tinted(RoundedBox({driverX, belt - 0.01f, z}, {0.46f, 0.13f, 0.2f}, 0.05f), shape.interior.color));
    for (const float x : {-0.125f, 0.0f, 0.125f}) {
        const Vec3 dial(driverX + x, belt - 0.015f, z - 0.1f);
        interior.Add(Finish::Chrome, Cylinder(dial + axis::forward * 0.02f, dial + axis::back * 0.006f, 0.048f, 10));
        // The dark face stands 0.002 nearer to the driver than the chrome behind it, which
        // therefore shows only as a rim.
        interior.Add(Finish::Upholstery, Tinted(Cylinder(dial, dial + axis::back * 0.008f, 0.039f, 10), tints::gap));
    }
}

float Belt(const Skin& skin) {
    // Measured at the side of the cabin beside the dashboard, not on the centre line.
    return skin.DeckHeight({skin.shape.cabin.base.halfWidth, skin.shape.interior.dash});
}

} // namespace

SteeringWheel MakeSteeringWheel(const Skin& skin) {
    const CarShape& shape = skin.shape;
    SteeringWheel wheel{.hub = Vec3(driverX, Belt(skin) - 0.04f, shape.interior.dash - 0.27f)};
    Surfaces& interior = wheel.surfaces;
    // The wheel is modelled flat about the origin with its axis on z, then tilted and moved to the
    // hub. The tilt must match what turns the wheel later, hence the shared constant.
    const auto placed = [&](const MeshData& mesh) {
        return Placed(mesh, wheel.hub, FromEuler({SteeringWheel::tilt, 0, 0}));
    };
    const auto ring = [](float radius, float thickness) {
        Polyline path;
        for (const Vec2 point : Circle(radius, 18))
            path.emplace_back(point, 0);
        return Tube(path, thickness, 5, Ends::Closed);
    };
    interior.Add(Finish::Upholstery, Tinted(placed(ring(0.18f, 0.014f)), shape.interior.pleats));
    interior.Add(Finish::Chrome, placed(Radial(Cylinder({0, 0, 0.04f}, {0, -0.175f, 0}, 0.01f, 4), 3, axis::forward)));
    // Tilted by 24 degrees, the column's 0.3 reaches about 0.27 forward, as far as the dashboard's
    // z, and 0.12 down.
    interior.Add(Finish::Chrome, placed(Merged({Ellipsoid({0, 0, 0.03f}, {0.045f, 0.045f, 0.025f}, 8),
                                                Cylinder({0, 0, 0.03f}, {0, 0, 0.3f}, 0.022f, 6)})));
    return wheel;
}

Surfaces MakeInterior(const Skin& skin, const Cabin& cabin) {
    const CarShape& shape = skin.shape;
    const InteriorShape& layout = shape.interior;
    // AddTub and the rear shelf call benches.back(), which is undefined on an empty list, so this
    // check has to come first.
    if (layout.benches.empty())
        throw Error("shape.interior.benches: a car needs a seat");
    const Polyline foot = cabin.Foot();
    const float belt = Belt(skin);

    Surfaces interior;
    AddTub(shape, foot, interior);
    // The front shelf starts just ahead of the dashboard's line, the rear one just behind the last
    // bench, so the benches must be listed with the rearmost last.
    const MeshData shelves =
        Merged({Shelf(foot, layout.dash + 0.05f, 1), Shelf(foot, layout.benches.back() - 0.08f, -1)});
    interior.AddPair(Finish::Upholstery, Tinted(shelves, layout.color));
    for (const float back : layout.benches)
        interior.Add(Finish::Upholstery, Bench(layout, back, shape.cabin.base.halfWidth - 0.07f, belt + 0.07f));
    AddDashboard(shape, belt, interior);
    return interior;
}

} // namespace bake
