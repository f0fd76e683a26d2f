/*
 * Builds glass, pillars and roof by sampling one surface, `Point(around, up)`, so that
 * neighbouring pieces meet. The constructor traces the base and top plans as rings and stores
 * where each stretch begins on both; Point then blends between the rings and carries on over the
 * roof. Walls, frames, posts and the visor start from that surface, are made for the right half,
 * and are mirrored when added or returned to the caller. Side glass and visor stay apart from
 * Fixed and Roof, so they can be swapped on their own.
 */
#include "bake/cars/shape/cabin.h"

#include "bake/mesh/coarser.h"

// `up` climbs the wall from 0 to 1, rolls over the roof's edge up to 2, and reaches the roof's middle at 3.
namespace bake {
namespace {

constexpr float ringSpacing = 0.01f;
constexpr int cornerSoftening = 70; ///< passes; a corner's radius grows with their square root
constexpr float bowPower = 2.6f;
constexpr float sideBow = 0.025f;
constexpr float wallBulge = 0.022f;
constexpr float frameRadius = 0.012f;
constexpr int wallRows = 5;
constexpr int columnsOf[] = {9, 2, 10, 7, 7};

// Each stretch drops its first step, which the one before has already given, so a shared edge
// appears once. Its columns don't depend on the range asked for, which lets Wall and Top meet
// vertex to vertex.
std::vector<float> Columns(int first, int last) {
    std::vector<float> columns{static_cast<float>(first)};
    for (int stretch = first; stretch <= last; ++stretch) {
        const std::vector<float> steps = Steps(stretch, stretch + 1, columnsOf[stretch]);
        columns.insert(columns.end(), steps.begin() + 1, steps.end());
    }
    return columns;
}

} // namespace

Cabin::Ring::Ring(const CabinPlan& plan) {
    const float cornerX = plan.halfWidth - sideBow;
    // Sets a point each time the line has gone one spacing from the last, so that index times
    // spacing is the distance. It adds at most one point per sample, so a line must stay well
    // under 2000 * 0.01 = 20 m.
    const auto trace = [&](const std::function<Vec2(float)>& line) {
        for (const float t : Steps(0, 1, 2000))
            if (points.empty() || glm::distance(points.back(), line(t)) >= ringSpacing)
                points.push_back(points.empty() ? line(t) : MoveTowards(points.back(), line(t), ringSpacing));
        return (points.size() - 1) * ringSpacing;
    };
    frontCorner = trace([&](float t) { return Vec2(cornerX * t, plan.front - plan.frontBow * std::pow(t, bowPower)); });
    rearCorner = trace([&](float t) {
        return Vec2(cornerX + sideBow * 4 * t * (1 - t), Lerp(plan.front - plan.frontBow, plan.rear + plan.rearBow, t));
    });
    length =
        trace([&](float t) { return Vec2(cornerX * (1 - t), plan.rear + plan.rearBow * std::pow(1 - t, bowPower)); });
    // The last line can stop short of the middle by less than one spacing; x = 0 makes the halves
    // meet.
    points.back().x = 0;

    // Averages from a copy, so points already moved don't pull on the next ones. Both ends keep x
    // = 0, and the number of points is unchanged, so the corner distances taken above still
    // address the same points.
    for (int pass = 0; pass < cornerSoftening; ++pass) {
        const Outline before = points;
        for (size_t i = 1; i + 1 < points.size(); ++i)
            points[i] = (before[i - 1] + before[i] + before[i + 1]) / 3.0f;
    }
}

Vec2 Cabin::Ring::At(float distance) const {
    // Past either end the distance folds back and x changes sign: on a ring 2.5 long, 2.6 gives
    // the point at 2.4, but on the left.
    const float place = PingPong(distance, length) / ringSpacing;
    const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
    const Vec2 point = Lerp(points[index], points[index + 1], place - index);
    return distance < 0 || distance > length ? Vec2(-point.x, point.y) : point;
}

float Cabin::Ring::DistanceAtZ(float z) const {
    // Relies on z falling from front to rear, and is exact to one spacing only. A z behind the
    // whole ring yields one spacing more than its length.
    return (std::ranges::find_if(points, [&](Vec2 point) { return point.y < z; }) - points.begin()) * ringSpacing;
}

Cabin::Cabin(const Skin& skin) : skin(skin), shape(skin.shape.cabin), base(shape.base), top(shape.top) {
    const Vec2 frontCorner(base.frontCorner, top.frontCorner);
    edges = {Vec2(0),
             frontCorner - shape.frontPillar / 2,
             frontCorner + shape.frontPillar / 2,
             Vec2(base.DistanceAtZ(shape.sideGlassEnd.x), top.DistanceAtZ(shape.sideGlassEnd.y)),
             Vec2(base.rearCorner, top.rearCorner) + shape.rearPillar,
             Vec2(base.length, top.length)};
}

float Cabin::RoofFall(Vec2 xz) const {
    const Vec2 share(xz.x / shape.top.halfWidth, 2 * (xz.y - shape.top.rear) / (shape.top.front - shape.top.rear) - 1);
    return glm::dot(shape.crown, share * share);
}

Vec3 Cabin::Point(float around, float up) const {
    const int stretch = Clamp(static_cast<int>(around), 0, StretchCount - 1);
    const Vec2 distances = LerpUnclamped(edges[stretch], edges[stretch + 1], around - stretch);
    const Vec2 low = base.At(distances.x);
    const Vec2 high = top.At(distances.y);
    const Vec2 middle(0, (shape.top.front + shape.top.rear) / 2);
    const auto onRoof = [&](Vec2 xz, float below) { return Vec3(xz.x, shape.height - below - RoofFall(xz), xz.y); };

    const Vec3 foot(low.x, skin.DeckHeight(low) - 0.004f, low.y);
    const Vec3 eaves = onRoof(high, shape.roll);
    const Vec2 outward = (high - middle) / Vec2(shape.top.halfWidth, shape.top.front - middle.y);
    // The product `up * (1 - up)` peaks at a quarter, so the factor 4 makes the wall stand out by
    // about wallBulge at half height and by nothing at either end.
    const Vec3 bulge = Vec3(outward.x, 0, outward.y) * (4 * wallBulge);
    if (up <= 1)
        return LerpUnclamped(foot, eaves, up) + bulge * (up * (1 - up));

    // The wall's slope as it arrives at up = 1. Followed until it has risen by `roll`, it gives
    // the corner that a quadratic Bezier curve bends around, so the wall runs into the roof
    // without a crease. The eaves must lie above the foot, or the division fails.
    const Vec3 heading = eaves - foot - bulge;
    const Vec3 reach = eaves + heading * (shape.roll / heading.y);
    const Vec2 corner(reach.x, reach.z);
    const Vec2 flat = corner - outward * (2 * shape.roll + 0.03f);
    if (up > 2)
        return onRoof(LerpUnclamped(flat, middle, up - 2), 0);
    return Lerp(Lerp(eaves, onRoof(corner, 0), up - 1), Lerp(onRoof(corner, 0), onRoof(flat, 0), up - 1), up - 1);
}

MeshData Cabin::Wall(Stretch stretch, float height) const {
    return Sheet(Columns(stretch, stretch), Steps(0, height, wallRows), std::bind_front(&Cabin::Point, this));
}

MeshData Cabin::Top() const {
    return Sheet(Columns(Windscreen, RearWindow), {1, 1.25f, 1.5f, 1.75f, 2, 2.2f, 2.45f, 2.7f, 3},
                 std::bind_front(&Cabin::Point, this));
}

Polyline Cabin::Line(Stretch first, Stretch last, float up) const {
    Polyline line;
    for (const float around : Columns(first, last))
        line.push_back(Point(around, up));
    return line;
}

Polyline Cabin::Foot() const {
    return Line(Windscreen, RearWindow, 0);
}

Region Cabin::Opening() const {
    Outline plan = base.points;
    for (const Vec2 point : Outline(base.points.rbegin(), base.points.rend()))
        plan.emplace_back(-point.x, point.y);
    const float belt = skin.shape.body.shoulder.Evaluate(0) - 0.06f;
    // Adding 0.012 keeps the hole that far inside the foot line, so the skin still reaches under
    // the cabin; the maximum limits it to what lies above the belt. Both values are copied in, so
    // the region can outlive the Cabin.
    return [=](Vec3 at) { return std::max(SignedDistance(plan, {at.x, at.z}) + 0.012f, belt - at.y); };
}

/// Along the top of a pane and down its upright edges.
MeshData Cabin::Frame(Stretch pane) const {
    Polyline path = Line(pane, pane, 1);
    for (const float up : Steps(2.0f / 3, 0, 2)) {
        // The windscreen starts and the rear window ends at the car's middle, where the mirrored
        // half goes on, so no upright belongs there.
        if (pane != Windscreen)
            path.insert(path.begin(), Point(pane, up));
        if (pane != RearWindow)
            path.push_back(Point(pane + 1, up));
    }
    return Tube(path, frameRadius, 6);
}

MeshData Cabin::Post(Vec3 post) const {
    const auto along = [&](float shift, float up) {
        // Turns z into a share of the side glass, once for the bottom and once for the top. If the
        // glass runs from 1.0 to 2.5 along the base, a post at 1.6 gets 0.4, hence around = 2.4.
        const float low = InverseLerp(edges[Side].x, edges[RearPillar].x, base.DistanceAtZ(post.x));
        const float high = InverseLerp(edges[Side].y, edges[RearPillar].y, top.DistanceAtZ(post.y));
        return Point(+Side + Lerp(low, high, up), up) + axis::forward * shift;
    };
    const Polyline path{along(0, 0), along(0, 0.33f), along(0, 0.67f), along(0, 1)};
    return Sweep(RoundedRectangle({post.z, 0.018f}, 0.007f, 1), path, {.up = axis::right, .crease = 60});
}

Surfaces Cabin::Fixed() const {
    Surfaces fixed;
    fixed.AddPair(Finish::Glass, Wall(Windscreen));
    fixed.AddPair(Finish::Chrome, Frame(Windscreen));
    fixed.AddPair(Finish::Chrome, Tube(Foot(), frameRadius * 1.3f, 6));
    for (const Vec3 post : shape.posts)
        fixed.AddPair(post.z < 0.04f ? Finish::Chrome : Finish::SecondPaint, Post(post));

    const Vec3 header = Point(0, 1);
    fixed.Add(Finish::Chrome, Cylinder(header, header + Vec3(0, -0.06f, -0.03f), 0.006f, 4));
    fixed.Add(Finish::Chrome, RoundedBox(header + Vec3(0, -0.075f, -0.035f), {0.2f, 0.05f, 0.016f}, 0.008f, 1));
    // With the top down these are seen from behind, so they need inner faces. Closed leaves out
    // the front pillars in turn.
    if (shape.IsConvertible()) {
        fixed.AddPair(Finish::Glass, Flipped(Wall(Windscreen)));
        fixed.AddPair(Finish::Chrome, Merged({Wall(FrontPillar), Flipped(Inflated(Wall(FrontPillar), -0.01f))}));
        fixed.AddPair(Finish::Chrome, Tube(Line(Windscreen, FrontPillar, 1), frameRadius * 1.6f, 6));
    }
    return fixed;
}

Surfaces Cabin::Closed(Finish finish) const {
    MeshData shell = Merged({Top(), Wall(RearPillar)});
    if (!shape.IsConvertible())
        shell.Append(Wall(FrontPillar));

    Surfaces roof;
    roof.AddPair(finish, shell);
    roof.AddPair(Finish::Upholstery,
                 Tinted(Flipped(Inflated(Simplified(shell, 0.004f), -0.012f)), skin.shape.interior.pleats));
    roof.AddPair(Finish::Glass, Wall(RearWindow));
    roof.AddPair(Finish::Chrome, Merged({Frame(Side), Frame(RearWindow)}));
    return roof;
}

/// Covers the steel within a box with padded cloth, edged with chrome.
void Cabin::AddClothPanel(Surfaces& roof, const Bounds& box) const {
    const MeshData cloth = CutWithin(Merged({Top(), Wall(RearPillar)}), SidesOf(box)).inside;
    roof.AddPair(Finish::Dull, Tinted(Inflated(cloth, 0.005f), shape.cloth));
    // The cloth ends right at the box, so it is cut again 4 mm further in to obtain seams for the
    // chrome to follow.
    for (const Region& side : SidesOf({box.min + 0.004f, box.max - 0.004f}))
        for (const Polyline& seam : Cut(cloth, side).seams)
            roof.AddPair(Finish::Chrome, Tube(seam, 0.011f, 5));
}

/// The padded cover over a lowered top.
Surfaces Cabin::Folded() const {
    const float front = skin.shape.interior.benches.back() - 0.1f;
    // The blend goes from -0.05, just outside the foot line, to 1.01, just past the inner line,
    // while the height rises to 0.06 and returns. `taper` lifts it from nothing at around = 2.85
    // to full height at 3.35.
    const auto cover = [&](float around, float inward) {
        const Vec3 edge = Point(around, 0);
        const Vec3 inner(std::min(edge.x, shape.base.halfWidth - 0.17f), edge.y, std::max(edge.z, front));
        const float taper = SmoothStep(0, 1, (around - +RearPillar + 0.15f) / 0.5f);
        const Vec2 arc = OnCircle(180 * inward);
        return LerpUnclamped(edge, inner, 0.48f - 0.53f * arc.x) +
               axis::up * (0.06f * taper * arc.y * (1.6f - 0.6f * arc.y));
    };
    Surfaces roof;
    roof.AddPair(Finish::SecondPaint, Sheet(Steps(+RearPillar - 0.15f, StretchCount, 16), Steps(0, 1, 8), cover));
    return roof;
}

Surfaces Cabin::Roof(RoofStyle style) const {
    if (style == RoofStyle::Folded)
        return Folded();
    Surfaces roof = Closed(Finish::SecondPaint);
    // Reaching to x = -1 keeps the box from cutting the right half at the middle, which would
    // leave a chrome seam there. With the top's front at 0.3 and rear at -0.9, the cloth ends at
    // -0.5 + 0.25 = -0.25.
    if (style == RoofStyle::Landau)
        AddClothPanel(roof, {{-1, 0, -4}, {2, 3, (shape.top.front + 2 * shape.top.rear) / 3 + 0.25f}});
    if (style == RoofStyle::Sliding)
        AddClothPanel(roof, {{-1, 0, shape.top.rear + 0.4f}, {shape.top.halfWidth - 0.24f, 3, shape.top.front - 0.3f}});
    return roof;
}

MeshData Cabin::SideGlass(float raised) const {
    return Symmetric(Wall(Side, raised));
}

MeshData Cabin::Visor() const {
    const auto peak = [&](float around, float out) {
        const Vec3 root = Point(around, 1.45f);
        const float reach = 0.26f * (1 - 0.75f * std::pow(around / 2, 3.0f));
        return root + Vec3(root.x * 0.07f * out, 0.006f - 0.3f * reach * out * (0.4f + 0.6f * out), reach * out);
    };
    // `out` comes first so that the sheet faces up; the other order would turn it over.
    const MeshData upper = Sheet(Steps(0, 1, 4), Columns(Windscreen, FrontPillar),
                                 [&](float out, float around) { return peak(around, out); });
    return Symmetric(Merged({upper, Flipped(Inflated(upper, -0.004f))}));
}

Vec3 Cabin::WindowTop() const {
    return Point(+Side + 0.3f, 0.8f);
}

} // namespace bake
