/*
 * Makes the small parts that sit on a finished Skin and gathers them by finish in a Surfaces.
 * Lines are drawn flat in one of the views, then LayAlong projects their points onto the body and
 * sweeps a section along them. Handles, mirrors and badges are placed from projected points, while
 * wipers use the deck's height. Most parts are built for the right side and mirrored by AddPair. A
 * projected point that misses the body throws, so outlines must stay inside the body's silhouette
 * in their view.
 */
#include "bake/cars/shape/trim.h"

namespace bake {
namespace {

constexpr float shutLineWidth = 0.007f;
constexpr float hair = 0.0015f; ///< metres by which flat things clear the paint

MeshData ShutLine(const Skin& skin, View view, const Outline& corners, float rounding = 0.06f) {
    // LayAlong projects just the points it is given, so long straight runs are divided first to
    // follow the curve of the body. The order matters: rounding comes before dividing.
    const Outline line = Subdivided(RoundCorners(corners, rounding, 3), 0.06f);
    return Tinted(LayAlong(skin, view, line, {{shutLineWidth / 2, hair}, {-shutLineWidth / 2, hair}}), tints::gap);
}

void AddDoors(const Skin& skin, Surfaces& trim) {
    const BodyShape& body = skin.shape.body;
    // The list holds the z of the shut lines from front to rear, so three values make two doors
    // that share an edge. Adding 1 on the left keeps an empty list from wrapping round.
    for (size_t door = 0; door + 1 < body.doors.size(); ++door) {
        const float front = body.doors[door];
        const float rear = body.doors[door + 1];
        const float bottom = body.sill.Evaluate(front) + 0.075f;
        const auto top = [&](float z) { return Vec2(z, body.shoulder.Evaluate(z) - 0.012f); };
        const auto under = [&](float z) { return top(z) - Vec2(0, 0.04f); };
        trim.AddPair(Finish::Dull,
                     ShutLine(skin, View::Side, {under(front), {front, bottom}, {rear, bottom}, under(rear)}));
        // The last 4 cm run into the bend of the shoulder, so they get points a centimetre apart
        // and no rounding.
        for (const float z : {front, rear})
            trim.AddPair(Finish::Dull, ShutLine(skin, View::Side, Subdivided(Outline{under(z), top(z)}, 0.01f), 0));

        // The handle's rear end sits 10 cm ahead of the door's rear edge. Only this point is
        // projected; the rest of the handle is offset from it and stands 2.8 cm off the body.
        const Vec3 grip = skin.Project(View::Side, top(rear + 0.1f) - Vec2(0, 0.085f)).point;
        const Polyline handle{grip, grip + Vec3(0.028f, 0, 0.01f), grip + Vec3(0.028f, 0, 0.14f),
                              grip + Vec3(0, 0, 0.16f)};
        trim.AddPair(Finish::Chrome, Tube(RoundCorners(handle, 0.02f, 2), 0.009f, 6));
        trim.AddPair(Finish::Chrome, Ellipsoid(grip, {0.03f, 0.015f, 0.024f}, 8));
        // Projected again because the flank has a different x 6 cm further down.
        trim.AddPair(Finish::Chrome,
                     Ellipsoid(skin.Project(View::Side, {grip.z, grip.y - 0.06f}).point, {0.005f, 0.012f, 0.012f}, 8));
    }
}

/// The outline of the bonnet or the boot lid.
MeshData Lid(const Skin& skin, const EndShape& end, float hingeZ) {
    // Finds the front or rear edge of the lid at x, set back from the face so that it clears the
    // rounded rim. A rounding.z of 0.05 puts it 0.03 + 0.02 = 5 cm in.
    const auto edge = [&](float x) {
        const float height = skin.DeckHeight({x, end.z}) - end.rounding.y;
        return Vec2(x, Skin::FaceZ(end, {x, height}) - end.Direction() * (end.rounding.z * 0.6f + 0.02f));
    };
    // Goes from the middle of the hinge out to the lid's corner and back to the middle along the
    // face. This is half an outline, left open at x = 0 for the caller's AddPair to complete.
    Outline line{{0, hingeZ}, {end.lidWidth, hingeZ - 0.04f * end.Direction()}};
    for (const float x : Steps(end.lidWidth, 0, 4))
        line.push_back(edge(x));
    return ShutLine(skin, View::Top, line);
}

void AddMirror(const Skin& skin, Surfaces& trim) {
    const CabinPlan& cabin = skin.shape.cabin.base;
    const Vec3 foot = skin.Project(View::Top, {cabin.halfWidth + 0.055f, cabin.front - cabin.frontBow - 0.2f}).point;
    const Vec3 head = foot + Vec3(0.075f, 0.095f, -0.03f);
    const MeshData shell = Lathe(
        {{0, 0.004f}, {0.05f, 0.004f}, {0.055f, 0}, {0.057f, 0.008f}, {0.044f, 0.026f}, {0.02f, 0.04f}, {0, 0.043f}},
        14, 60);
    // Turning comes first, so that the lathe's axis lies along z and the scale makes its round
    // outline a wide oval.
    trim.AddPair(Finish::Chrome, Moved(Scaled(Turned(shell, {90, 0, 0}), {1.15f, 0.85f, 1}), head));
    trim.AddPair(Finish::Chrome, Cylinder(foot, head + Vec3(-0.01f, -0.01f, 0.02f), 0.007f, 6));
    trim.AddPair(Finish::Chrome, Ellipsoid(foot, {0.016f, 0.016f, 0.05f}, 8));
}

void AddWipers(const Skin& skin, Surfaces& trim) {
    const CabinPlan& cabin = skin.shape.cabin.base;
    const auto at = [&](float x, float ahead, float lift) {
        // Follows the curved foot of the windscreen. The fractional power needs x at 0 or above,
        // so the wipers are built on the right and mirrored.
        const float z = cabin.front - cabin.frontBow * std::pow(x / cabin.halfWidth, 2.6f) + ahead;
        return Vec3(x, skin.DeckHeight({x, z}) + lift, z);
    };
    trim.AddPair(Finish::Chrome,
                 Tube({at(0.1f, 0.05f, 0), at(0.1f, 0.045f, 0.025f), at(0.36f, -0.015f, 0.05f)}, 0.005f, 4));
    // The middle of this piece, at x = 0.36, passes a centimetre behind the tip of the arm above.
    trim.AddPair(Finish::Chrome,
                 Tube({at(0.2f, -0.025f, 0.047f), at(0.36f, -0.025f, 0.047f), at(0.52f, -0.025f, 0.047f)}, 0.005f, 4));
}

void AddBadges(const Skin& skin, Surfaces& trim) {
    constexpr Vec2 size{0.32f, 0.08f};
    const Vec2 corner = skin.shape.badge - size / 2.0f;
    const MeshData badge =
        Sheet(Steps(corner.y, corner.y + size.y, 3), Steps(corner.x, corner.x + size.x, 3),
              [&](float y, float z) { return skin.Project(View::Side, {z, y}).point + axis::right * (2 * hair); });
    const Vec3 up(0, size.y, 0);
    trim.Add(Finish::Badge, PlanarMapped(badge, {0, corner.y, corner.x}, {0, 0, size.x}, up));
    // AddPair would mirror the picture too. The left badge is therefore mapped from its other end
    // with the axis reversed, so that it reads correctly on both sides.
    trim.Add(Finish::Badge, PlanarMapped(Mirrored(badge), {0, corner.y, corner.x + size.x}, {0, 0, -size.x}, up));
}

} // namespace

// The normals at the hits become the sweep's up directions, which makes the section's y point away
// from the body. Width scales x alone, so a strip that tapers keeps its height.
MeshData LayAlong(const Skin& skin, View view, const Outline& line, const Outline& section, const Curve& width) {
    Polyline path;
    SweepSettings settings{
        .size = [&](float along) { return Vec2(width.Evaluate(along), 1); }, .section = Ends::Open, .crease = 70};
    for (const Vec2 point : line) {
        const RayTarget::Hit hit = skin.Project(view, point);
        path.push_back(hit.point);
        settings.ups.push_back(hit.normal);
    }
    return Sweep(section, path, settings);
}

MeshData MakeStrips(const Skin& skin, const std::vector<Strip>& strips) {
    // One unit wide, so that the strip's width is in metres. The edges lie 4 mm under the paint,
    // which hides small gaps where the body curves between points.
    const Outline section{{0.5f, -0.004f}, {0.4f, 0.007f}, {0, 0.012f}, {-0.4f, 0.007f}, {-0.5f, -0.004f}};
    MeshData chrome;
    for (const Strip& strip : strips) {
        const Outline line = Subdivided(SmoothThrough(strip.points, strip.points.size() > 2 ? 4 : 1), 0.14f);
        const MeshData laid = LayAlong(skin, strip.view, line, section, strip.width);
        // A strip that starts and ends at x = 0 already covers both sides, and mirroring would lay
        // a second one over it. In the side view the first coordinate is z, so the test does not
        // apply there.
        const bool onMiddle = strip.view != View::Side && line.front().x == 0 && line.back().x == 0;
        chrome.Append(onMiddle ? laid : Symmetric(laid));
    }
    return chrome;
}

Surfaces MakeTrim(const Skin& skin) {
    const CarShape& shape = skin.shape;
    Surfaces trim;
    AddDoors(skin, trim);
    trim.AddPair(Finish::Dull, Lid(skin, shape.nose, shape.cabin.base.front + 0.1f));
    // A car with a bedFront gets no lid at the rear.
    if (!shape.bedFront)
        trim.AddPair(Finish::Dull, Lid(skin, shape.tail, shape.cabin.base.rear - 0.14f));
    AddMirror(skin, trim);
    AddWipers(skin, trim);
    AddBadges(skin, trim);
    trim.Add(Finish::Chrome, MakeStrips(skin, shape.trim));
    for (const Strip& seam : shape.seams)
        trim.AddPair(Finish::Dull, ShutLine(skin, seam.view, seam.points, 0.03f));
    // A tube needs two points, and the crest is empty on a car without a fin.
    if (const Polyline crest = skin.FinCrest(); crest.size() > 1)
        trim.AddPair(Finish::Chrome, Tube(crest, 0.012f, 6));
    return trim;
}

} // namespace bake
