/*
 * Turns the curves of a CarShape into the right half of a body mesh and answers questions about
 * where that body lies. Build samples Shell over a grid, closes both ends with Face, and passes
 * the merged mesh through Sculpt, which bends the ends and widens the arches. The mirrored result
 * becomes the ray target behind Project and TryProject. DeckHeight, FaceZ and ArchDistance use the
 * formulas directly, without the mesh. The Skin holds a reference to its shape, which must outlive
 * it.
 */
#include "bake/cars/shape/skin.h"

#include "bake/mesh/editing.h"
#include "bake/mesh/shapes.h"

// The shell is a sheet over two numbers. `around` climbs the flank from 0 to 1, rounds the shoulder up to 2 and crosses
// the deck to the middle at 3. `along` runs from tail to nose from 0 to 1, and rounds their edges in one more each way.
namespace bake {
namespace {

constexpr float panelEdge = 0.105f; ///< metres; cuts in the tuning shop drop whole triangles
constexpr float finWidth = 0.24f;
constexpr float finRoot = 0.72f;       ///< the share of the flank that a fin leaves alone
constexpr float sculptedLength = 0.9f; ///< how far the shape of an end reaches into the body
constexpr float flareWidth = 0.2f;

float Squared(float value) {
    return value * value;
}

// A quadratic curve that leaves `from` and reaches `to` heading along the lines through `corner`,
// so the shoulder joins the flank without a crease. At t = 0.5 it is a quarter `from`, half
// `corner` and a quarter `to`.
Vec2 Bend(Vec2 from, Vec2 corner, Vec2 to, float t) {
    return LerpUnclamped(LerpUnclamped(from, corner, t), LerpUnclamped(corner, to, t), t);
}

/// A row of vertices on each of the flank's keys keeps its creases crisp.
std::vector<float> Arounds(const Curve& flank) {
    Outline keys;
    for (const Curve::Key& key : flank.Keys())
        keys.emplace_back(key.time, 0);
    std::vector<float> arounds;
    for (const Vec2 row : Subdivided(keys, 0.14f))
        arounds.push_back(row.x);
    // The rows crowd together just past 2, where a fin falls away steeply within finWidth of the
    // deck's edge.
    arounds.insert(arounds.end(),
                   {1.25f, 1.5f, 1.75f, 2, 2.035f, 2.085f, 2.15f, 2.23f, 2.32f, 2.42f, 2.53f, 2.65f, 2.77f, 2.89f, 3});
    return arounds;
}

std::vector<float> Alongs(float length) {
    std::vector<float> alongs = Steps(0, 1, RoundToInt(length / panelEdge));
    // Values outside 0 to 1 become angles in Shell: -0.67 is about 60 degrees round the tail's
    // edge, and 2 is the full 90 at the nose.
    alongs.insert(alongs.begin(), {-1, -0.67f, -0.33f});
    alongs.insert(alongs.end(), {1.33f, 1.67f, 2});
    return alongs;
}

} // namespace

// The members are initialised in the order of their declaration: Build reads `shape`, and `target`
// needs the finished `half`.
Skin::Skin(const CarShape& shape) : shape(shape), half(Build()), target(Symmetric(half)) {}

// A drawing's point is (z, y) from the side, (x, z) from the top and (x, y) from the front or
// rear. Rays start 4 metres from the car's origin, so the body has to lie within that distance.
std::optional<RayTarget::Hit> Skin::TryProject(View view, Vec2 point) const {
    constexpr float away = 4;
    switch (view) {
    case View::Side: return target.Cast({{away, point.y, point.x}, axis::left}, away);
    case View::Top: return target.Cast({{point.x, away, point.y}, axis::down});
    case View::Front: return target.Cast({{point, away}, axis::back}, away);
    case View::Rear: return target.Cast({{point, -away}, axis::forward}, away);
    }
    return std::nullopt;
}

RayTarget::Hit Skin::Project(View view, Vec2 point) const {
    if (const std::optional<RayTarget::Hit> hit = TryProject(view, point))
        return *hit;
    throw Error("shape: [{:.2f}, {:.2f}] misses the body in the view {}", point.x, point.y, EnumName(view));
}

// Deck describes the right half, so the absolute x lets callers ask about either side. The
// rounding that Shell gives the ends is not in this height.
float Skin::DeckHeight(Vec2 xz) const {
    return Deck(xz.y, std::abs(xz.x)).y;
}

float Skin::FaceZ(const EndShape& end, Vec2 xy) {
    return end.z + end.Direction() * (end.plan.Evaluate(std::abs(xy.x)) + end.profile.Evaluate(xy.y));
}

// Scaling z by the direction turns outward into backward at the tail. The shift then depends on x
// and y alone, so thickness along z is kept.
MeshData Skin::OntoFace(const EndShape& end, const MeshData& mesh) {
    return Deformed(Scaled(mesh, {1, 1, end.Direction()}),
                    [&](Vec3 at) { return at + axis::forward * FaceZ(end, at); });
}

// The sign of z tells the ends apart, here and in Sculpt, so the origin must lie between tail and
// nose.
const ArchShape& Skin::ArchAt(const EndShape& end) const {
    return end.z > 0 ? shape.body.frontArch : shape.body.rearArch;
}

// Measures with a superellipse centred on the sill below the axle: `radius` is 1 on the arch's
// edge, and a squareness above 2 fills out its corners. With a halfLength of 0.4, a point at sill
// height 0.6 ahead of the axle has radius 1.5 and gives 0.2. Behind the axle, `sweep` lengthens
// the arch. Below the foot `up` stays 0, so the opening goes on straight down.
float Skin::ArchDistance(const EndShape& end, Vec2 zy) const {
    const ArchShape& arch = ArchAt(end);
    const float foot = shape.body.sill.Evaluate(shape.AxleZ(end));
    const float ahead = zy.x - shape.AxleZ(end);
    const float across = std::abs(ahead) / (arch.halfLength + (ahead < 0 ? arch.sweep : 0));
    const float up = std::max(zy.y - foot, 0.0f) / (arch.top - foot);
    const float radius =
        std::pow(std::pow(across, arch.squareness) + std::pow(up, arch.squareness), 1 / arch.squareness);
    return (radius - 1) * arch.halfLength;
}

Outline Skin::ArchOutline(const EndShape& end) const {
    constexpr int steps = 26;
    const Vec2 foot(shape.AxleZ(end), shape.body.sill.Evaluate(shape.AxleZ(end)));
    Outline outline;
    for (const Vec2 direction : Arc(1, 0, 180, steps)) {
        // Undoes the last step of ArchDistance to get the radius back. That radius grows in
        // proportion along a ray from the foot, so dividing by it lands on the edge: with a
        // halfLength of 0.4, direction (1, 0) has radius 2.5 and ends 0.4 ahead.
        Vec2 point = foot + direction / (ArchDistance(end, foot + direction) / ArchAt(end).halfLength + 1);
        // Keeps the ends of the outline on the flank, just above its lower edge.
        point.y = std::max(point.y, shape.body.sill.Evaluate(point.x) + 0.008f);
        if (outline.empty() || glm::distance(point, outline.back()) > 0.02f)
            outline.push_back(point);
    }
    return outline;
}

Polyline Skin::FinCrest() const {
    Polyline crest;
    // Shell's points are not yet sculpted, so each goes through Sculpt to lie on the final body.
    // The fin is tested at the z before that, the one its height was computed from.
    for (const float along : Alongs(shape.nose.z - shape.tail.z))
        if (const Vec3 point = Shell(1.6f, along); shape.body.fin.Evaluate(point.z) > 0.06f)
            crest.push_back(Sculpt(point));
    return crest;
}

// Gives (x, y), from the sill at share 0 to the start of the shoulder's rounding at 1. The fin
// lifts the part above finRoot by a square: at share 0.86 it has a quarter of its height.
Vec2 Skin::Flank(float z, float share) const {
    const BodyShape& body = shape.body;
    const float top = body.shoulder.Evaluate(z) - body.shoulderRounding.y;
    const float fin = body.fin.Evaluate(z) * Squared(std::max(share - finRoot, 0.0f) / (1 - finRoot));
    return {body.halfWidth.Evaluate(z) - body.flank.Evaluate(share),
            LerpUnclamped(body.sill.Evaluate(z), top, share) + fin};
}

/// Where flank and deck would meet, were the shoulder not rounded.
Vec2 Skin::Ridge(float z) const {
    // Extends the flank's last hundredth until it has climbed the rounding's height, which ends at
    // shoulder plus fin, the height of Deck's edge before relief. The flank must still be rising
    // at its top, or the division fails.
    const Vec2 heading = Flank(z, 1) - Flank(z, 0.99f);
    return Flank(z, 1) + heading * (shape.body.shoulderRounding.y / heading.y);
}

Vec2 Skin::Deck(float z, float x) const {
    const BodyShape& body = shape.body;
    const float edge = Ridge(z).x;
    // The cube makes the fin thin: 0.12 metres in from the edge, an eighth of its height is left.
    // The crown is the opposite, nothing at the edge and full in the middle.
    const float fin = body.fin.Evaluate(z) * std::pow(Clamp01(1 - (edge - x) / finWidth), 3.0f);
    const float crown = body.crown.Evaluate(z) * (1 - Squared(x / edge));
    const float relief =
        SmoothStep(shape.tail.relief.Evaluate(std::abs(x)), shape.nose.relief.Evaluate(std::abs(x)), z + 0.5f);
    return {x, body.shoulder.Evaluate(z) + fin + crown + relief};
}

Vec2 Skin::Section(float z, float around) const {
    constexpr float finEdge = 0.02f;
    if (around <= 1)
        return Flank(z, around);
    // A growing fin narrows the rounding towards 2 cm, so that its top comes out sharp. With a
    // rounding of 0.1 and a fin of 0.05, the deck starts 0.06 inside the ridge.
    const Vec2 ridge = Ridge(z);
    const float deckEdge =
        ridge.x - SmoothStep(shape.body.shoulderRounding.x, finEdge, shape.body.fin.Evaluate(z) / 0.1f);
    if (around <= 2)
        return Bend(Flank(z, 1), ridge, Deck(z, deckEdge), around - 1);
    // At 3 this gives x = 0 exactly, so the two mirrored halves meet without a gap.
    return Deck(z, deckEdge * (3 - around));
}

Vec3 Skin::Shell(float around, float along) const {
    const EndShape& end = along < 0.5f ? shape.tail : shape.nose;
    const Vec2 turn = OnCircle(90 * std::abs(along - Clamp01(along)));
    const float z = Lerp(shape.tail.z + shape.tail.rounding.z, shape.nose.z - shape.nose.rounding.z, along) +
                    end.Direction() * end.rounding.z * turn.y;

    const Vec2 foot(0, shape.body.sill.Evaluate(z));
    const Vec2 size = Vec2(shape.body.halfWidth.Evaluate(z), shape.body.shoulder.Evaluate(z)) - foot;
    // Shrinks the section towards the foot as the end turns. With a half width of 0.8 and a
    // rounding of 0.08, the last row has 0.9 of its width, while the sill keeps its height.
    return {foot + (Section(z, around) - foot) * (1.0f - Vec2(end.rounding) / size * (1 - turn.x)), z};
}

/// Closes an end with a flat grid whose edges are those of the shell.
MeshData Skin::Face(const EndShape& end, const std::vector<float>& arounds) const {
    const auto rim = [&](float around) { return Shell(around, end.z > 0 ? 2 : -1); };
    // Needs the exact value 1 among the rows, which is why Build insists that the flank's last key
    // is there.
    const auto shoulder = std::ranges::find(arounds, 1.0f);
    std::vector<Polyline> rows;
    for (const float up : std::span(arounds.begin(), shoulder + 1)) {
        Polyline& row = rows.emplace_back();
        const float share = InverseLerp(rim(0).y, rim(1).y, rim(up).y);
        // Row 1 belongs to both spans. In the first column a vertex falls on the flank's rim and
        // in the last row on the deck's, so the grid meets the shell point for point.
        for (const float across : std::span(shoulder, arounds.end()))
            row.emplace_back(rim(up).x * rim(across).x / rim(1).x, Lerp(rim(0).y, rim(across).y, share), end.z);
    }
    MeshData face = end.z > 0 ? Flipped(Loft(rows)) : Loft(rows);
    face.uvs.clear();
    std::ranges::fill(face.normals, axis::forward * end.Direction());
    return face;
}

Vec3 Skin::Sculpt(Vec3 point) const {
    const EndShape& end = point.z > 0 ? shape.nose : shape.tail;
    // Falls from 1 at the end to 0 at sculptedLength inside it, and is then squared: 0.45 metres
    // in, a point moves by a quarter of the face's offset.
    const float nearness = std::max(1 - (end.z - point.z) * end.Direction() / sculptedLength, 0.0f);
    point.z += (FaceZ(end, point) - end.z) * Squared(nearness);

    // Uses the z that has just been moved, so the flare surrounds the arch on the finished body.
    // It fades out flareWidth from the edge, and as a factor on x it leaves the middle seam at 0.
    const float flare = ArchAt(end).flare * SmoothStep(1, 0, ArchDistance(end, {point.z, point.y}) / flareWidth);
    point.x *= 1 + flare;
    return point;
}

MeshData Skin::Build() const {
    const std::vector<Curve::Key>& keys = shape.body.flank.Keys();
    if (keys.size() < 2 || keys.front().time != 0 || keys.back().time != 1)
        throw Error("shape.body.flank: must run from 0 to 1");

    const std::vector<float> arounds = Arounds(shape.body.flank);
    const MeshData shell = Sheet(arounds, Alongs(shape.nose.z - shape.tail.z), std::bind_front(&Skin::Shell, this));
    // Merging before Sculpt gives shell and faces the same bend, which keeps their shared edges
    // together.
    return Deformed(Merged({shell, Face(shape.nose, arounds), Face(shape.tail, arounds)}),
                    std::bind_front(&Skin::Sculpt, this));
}

} // namespace bake
