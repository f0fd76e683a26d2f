/*
 * Makes what is mounted on the nose and the tail: grilles, lamps, plate holder and bumpers.
 * Grilles and lamps are built about the origin facing +z, then set on the end's face and mirrored
 * to the other side. A bumper instead starts from a path traced along the body, is swept as though
 * it were at the front, and is then scaled back to its own end. LensFinish links MakeLamp to
 * MakeFascia, which finds the lens mesh again by that finish in order to record it as a Glow.
 */
#include "bake/cars/shape/fascia.h"

namespace bake {
namespace {

constexpr float rootDepth = 0.07f; ///< how far frames reach into the body, which may curve away behind them

bool IsRound(const LampShape& lamp) {
    // The corner must reach half of the longer side. A lamp of 0.2 by 0.1 with a corner of 0.05 is
    // therefore not round, though its short ends are half circles.
    return lamp.corner >= std::max(lamp.size.x, lamp.size.y) / 2;
}

Color TintOf(LampKind kind) {
    switch (kind) {
    case LampKind::Head:
    case LampKind::Reverse: return Color::Rgb(0xdceeff);
    case LampKind::Indicator: return Color::Rgb(0xff9a1c);
    // A kind without a case of its own is red.
    default: return Color::Rgb(0xe0101a);
    }
}

/// Rings around an outline, each given as (how far outside it, z).
MeshData Surround(const Outline& outline, const Outline& profile, float crease = 65) {
    std::vector<Polyline> rows;
    for (const Vec2 step : profile) {
        Polyline& row = rows.emplace_back();
        // A negative inset grows the outline, so a step of 0 lies on the outline itself and larger
        // ones surround it.
        for (const Vec2 point : Inset(outline, -step.x))
            row.emplace_back(point, step.y);
    }
    return Loft(rows, {.rows = Ends::Closed, .crease = crease});
}

MeshData Bezel(const Outline& outline, float width, float out) {
    // The profile starts inside the body, rises to a crest at 0.6 of the width and slopes down to
    // the outline. With a width of 0.02 and `out` at 0.01 the crest stands at 0.02 and the inner
    // edge at 0.002.
    return Surround(outline, {{width, -rootDepth},
                              {width, out},
                              {width * 0.6f, out + width * 0.5f},
                              {width * 0.2f, out + width * 0.35f},
                              {0, out - 0.008f}});
}

MeshData Lens(const LampShape& lamp, const Outline& outline) {
    std::vector<Polyline> rows;
    // Each ring is the outline shrunk by arc.x, and its height follows a parabola: the rim gets
    // none of the dome, a ring at half size three quarters of it, and the last ring closes to a
    // point in the middle.
    for (const Vec2 arc : Arc(1, 0, 90, 3)) {
        Polyline& row = rows.emplace_back();
        for (const Vec2 point : outline)
            row.emplace_back(point * arc.x, lamp.out - 0.004f + lamp.dome * (1 - arc.x * arc.x));
    }
    // The picture has a round lens on its left half and a ribbed one on its right.
    const Vec2 corner = -lamp.size * Vec2(IsRound(lamp) ? 0.5f : 1.5f, 0.5f);
    const MeshData dome = Loft(rows, {.rows = Ends::Closed, .crease = 80});
    // The picture is mapped twice as wide as the lamp. A round lens starts at its left edge and
    // covers u from 0 to 0.5; for the others the origin lies a whole lamp width further left,
    // which gives 0.5 to 1.
    return Tinted(PlanarMapped(dome, {corner, 0}, {2 * lamp.size.x, 0, 0}, {0, lamp.size.y, 0}), TintOf(lamp.kind));
}

/// A fairing that fades into the wing behind, and whose top reaches forward over the lamp.
MeshData Pod(const LampShape& lamp, const Outline& outline) {
    // The two innermost rings lie 0.014 inside the rim, which is exactly the bezel's outer edge,
    // so the pod closes around the bezel.
    const float rim = lamp.bezel + 0.014f;
    const MeshData pod = Surround(outline, {{rim - 0.04f, -lamp.pod},
                                            {rim - 0.012f, -lamp.pod * 0.6f},
                                            {rim, -lamp.pod * 0.25f},
                                            {rim, lamp.out},
                                            {rim - 0.006f, lamp.out + 0.008f},
                                            {rim - 0.014f, lamp.out},
                                            {rim - 0.014f, -0.04f}});
    // The push forward grows with both height and z. At the lamp's upper edge, y / size.y = 0.5, a
    // point level with `out` moves by about 0.045, while one at z = -0.04 does not move.
    return Deformed(pod, [&](Vec3 at) {
        return at + axis::forward *
                        (0.05f * SmoothStep(0, 1, at.y / lamp.size.y + 0.3f) * InverseLerp(-0.04f, lamp.out, at.z));
    });
}

MeshData Bar(Vec2 from, Vec2 to, float width, float out) {
    const Outline section{{width / 2, 0}, {width * 0.4f, out}, {-width * 0.4f, out}, {-width / 2, 0}};
    // MakeGrilles bends the finished grille onto the body by moving its points, so a long bar
    // needs points along its length to follow the curve. The outline and the back sheet of the
    // grille are divided for the same reason.
    const Polyline path = Subdivided(Polyline{{from, 0.002f}, {to, 0.002f}}, 0.17f);
    return Sweep(section, path, {.up = axis::forward, .section = Ends::Open, .crease = 100});
}

Surfaces Grille(const GrilleShape& grille) {
    const Outline outline = Subdivided(RoundedRectangle(grille.size, grille.corner), 0.13f, Ends::Closed);
    const Vec2 half = grille.size / 2.0f;
    // Limiting the corner to half of either side keeps the arcs from overlapping.
    const float corner = std::min({grille.corner, half.x, half.y});
    // How much shorter a bar is for lying that near to the frame.
    const auto shortening = [&](float fromEdge) {
        // This is the gap that a rounded corner leaves. With a corner of 0.05, a bar 0.01 from the
        // edge has `into` = 0.04 and ends 0.05 - 0.03 = 0.02 earlier; at 0.05 or more from the
        // edge it keeps its full length.
        const float into = std::max(corner - fromEdge, 0.0f);
        return corner - std::sqrt(corner * corner - into * into);
    };

    Surfaces parts;
    parts.Add(Finish::Chrome, Bezel(outline, grille.frame, grille.out));
    const MeshData back =
        Sheet(Steps(-1, 1, RoundToInt(half.x * 20) + 2), {-1, -0.6f, 0, 0.6f, 1}, [&](float u, float v) {
            // The sheet narrows toward the top and bottom to fit the rounded corners, and its
            // extra 0.004 tucks under the frame. It lies behind the bars but stays at least 0.005
            // off the body.
            return Vec3(u * (half.x + 0.004f - shortening(half.y * Clamp01(1 - std::abs(v)))), v * half.y,
                        std::max(grille.out - 0.016f, 0.005f));
        });
    parts.Add(grille.bright ? Finish::Aluminum : Finish::Dull, grille.bright ? back : Tinted(back, tints::gap));

    const auto [upright, level] = grille.bars;
    for (int i = 1; i <= upright; ++i) {
        // Dividing by one more than the count leaves equal gaps at both ends: three bars stand at
        // a quarter, a half and three quarters of the width.
        const float x = Lerp(-half.x, half.x, i / (upright + 1.0f));
        const float y = half.y - shortening(half.x - std::abs(x));
        parts.Add(Finish::Chrome, Bar({x, -y}, {x, y}, grille.barWidth, grille.out));
    }
    for (int i = 1; i <= level; ++i) {
        const float y = Lerp(-half.y, half.y, i / (level + 1.0f));
        const float x = half.x - shortening(half.y - std::abs(y));
        // The extra 0.004 lifts level bars above the upright ones, so that their faces do not
        // coincide where they cross.
        parts.Add(Finish::Chrome, Bar({-x, y}, {x, y}, grille.barWidth, grille.out + 0.004f));
    }
    return parts;
}

/// From the middle of the end, around its corner and along the side; the rear one mirrored to the front.
Polyline BumperPath(const Skin& skin, const EndShape& end) {
    const BumperShape& bumper = end.bumper;
    const auto face = [&](float x) { return Skin::FaceZ(end, {x, bumper.y}) + end.Direction() * bumper.out; };
    // The tip lies `wrap` back along the side, measured from the face near the corner.
    const float tipZ = face(0.9f) - end.Direction() * bumper.wrap;
    const float side = skin.Project(View::Side, {tipZ, bumper.y}).point.x;
    const float cornerX = std::min(side, skin.shape.body.halfWidth.Evaluate(end.z)) + 0.004f;
    // The face part stops this far before the corner, leaving room for the bend.
    const float rounding = end.rounding.x + 0.07f;

    Polyline path;
    for (const float x : Steps(0, cornerX - rounding, 7))
        path.emplace_back(x, bumper.y, face(x));
    // A short level piece lets the two halves meet squarely, however pointed the end is.
    path.insert(path.begin() + 1, path.front() + axis::right * 0.02f);
    const Vec3 start = path.back();
    const Vec3 corner(cornerX, bumper.y, face(cornerX));
    const Vec3 tip(side - 0.004f, bumper.y, tipZ);
    // The bend ends at most 0.7 of the wrap along the side, so a straight piece remains before the
    // tip.
    const Vec3 finish = MoveTowards(corner, tip, std::min(rounding, bumper.wrap * 0.7f));
    // A quadratic curve from `start` to `finish`, pulled toward `corner`. It begins at t = 1/6
    // because `start` is already in the path, and a repeated point would give the sweep a piece
    // without length.
    for (const float t : Steps(1.0f / 6, 1, 5))
        path.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, finish, t), t));
    for (const float t : {0.35f, 0.7f, 0.9f, 1.0f})
        path.push_back(Lerp(finish, tip, t));
    // The rear has negative z, and this turns it positive. MakeBumper multiplies by the same
    // direction again to bring it back.
    for (Vec3& point : path)
        point.z *= end.Direction();
    return path;
}

} // namespace

Surfaces MakeBumper(const Skin& skin, const EndShape& end) {
    const BumperShape& bumper = end.bumper;
    const Polyline path = BumperPath(skin, end);
    // As (height, outward), the height in shares of the whole.
    const Outline blade{{0.5f, -0.075f},  {0.5f, -0.004f}, {0.42f, 0.02f}, {0.22f, 0.032f}, {0.1f, 0.04f},
                        {-0.04f, 0.034f}, {-0.3f, 0.024f}, {-0.48f, 0},    {-0.5f, -0.075f}};
    SweepSettings settings{.up = axis::forward, .crease = 60};
    settings.size = [&](float along) {
        const float tip = along > 0.99f ? 0.55f : along > 0.92f ? 0.9f : 1;
        // The blade shrinks in height and more strongly in depth toward its tip: at along = 1 the
        // height keeps 0.55 of its swell, and the depth 0.6 * 0.55 * 0.55, about 0.18.
        return Vec2(bumper.height * bumper.swell.Evaluate(along) * tip, Lerp(1, 0.6f, along * 4 - 3) * tip * tip);
    };
    const auto swept = [&](const Outline& section) {
        return Scaled(Sweep(section, path, settings), {1, 1, end.Direction()});
    };

    Surfaces parts;
    parts.AddPair(Finish::Chrome, swept(blade));
    if (bumper.rubberStrip)
        parts.AddPair(Finish::Dull,
                      Tinted(swept(Moved(RoundedRectangle({0.26f, 0.024f}, 0.01f, 1), {0.1f, 0.04f})), tints::rubber));

    const auto mount = [&](MeshData mesh, float x) {
        // Parts are modelled facing +z, so the direction turns those of the rear around before
        // they move onto the bumper's face. AddPair adds the mirror image, so `x` names one side
        // only.
        const Vec3 place(x, bumper.y, Skin::FaceZ(end, {x, bumper.y}) + end.Direction() * (bumper.out + 0.02f));
        parts.AddPair(Finish::Chrome, Moved(Scaled(std::move(mesh), {1, 1, end.Direction()}), place));
    };
    // With its small lift a guard reaches 0.06 above the bumper's nominal height and 0.03 below
    // it.
    for (const float x : bumper.guards)
        mount(RoundedBox({0, 0.015f, 0}, {0.05f, bumper.height + 0.09f, 0.1f}, 0.024f), x);
    const Outline bullet{{0.06f, -0.14f}, {0.075f, -0.02f}, {0.068f, 0.04f},
                         {0.048f, 0.1f},  {0.02f, 0.145f},  {0, 0.155f}};
    for (const float x : bumper.bullets)
        mount(Moved(Turned(Lathe(bullet, 16, 70), {90, 0, 0}), {0, 0.07f, 0}), x);
    return parts;
}

Finish LensFinish(LampKind kind) {
    return kind == LampKind::Head || kind == LampKind::Reverse ? Finish::ClearLens : Finish::Lens;
}

Surfaces MakeLamp(const LampShape& lamp) {
    const Outline outline = IsRound(lamp)
                                ? Ellipse(lamp.size / 2.0f, lamp.size.x > 0.09f ? 18 : 12)
                                : Subdivided(RoundedRectangle(lamp.size, lamp.corner, 2), 0.16f, Ends::Closed);
    Surfaces parts;
    parts.Add(Finish::Chrome, Bezel(outline, lamp.bezel, lamp.out));
    parts.Add(LensFinish(lamp.kind), Lens(lamp, outline));
    // A pod of 0 means a lamp without a fairing.
    if (lamp.pod > 0)
        parts.Add(Finish::Paint, Pod(lamp, outline));
    return parts;
}

Surfaces MakeGrilles(const EndShape& end, const std::vector<GrilleShape>& grilles) {
    Surfaces all;
    for (const GrilleShape& grille : grilles)
        all.Add(Grille(grille).Changed([&](const MeshData& mesh) {
            const MeshData placed = Skin::OntoFace(end, Moved(mesh, {grille.at, 0}));
            // A grille in the middle is already whole, and mirroring it would lay a second copy
            // over the first.
            return grille.at.x == 0 ? placed : Symmetric(placed);
        }));
    return all;
}

Surfaces MakeFascia(const EndShape& end, std::vector<Glow>& glows) {
    Surfaces fascia = MakeGrilles(end, end.grilles);
    for (const LampShape& lamp : end.lamps) {
        // A round lamp looks straight ahead, while a long one follows the body.
        Surfaces placed = MakeLamp(lamp).Changed([&](const MeshData& mesh) {
            return IsRound(lamp) ? Moved(Scaled(mesh, {1, 1, end.Direction()}), {lamp.at, Skin::FaceZ(end, lamp.at)})
                                 : Skin::OntoFace(end, Moved(mesh, {lamp.at, 0}));
        });
        const Vec3 centre(lamp.at, Skin::FaceZ(end, lamp.at) + end.Direction() * (lamp.out + lamp.dome + 0.01f));
        // This must come before the lamp is mirrored, so that the glow holds the right lens alone.
        // Its size is the side of a square of equal area: 0.1 for a lamp of 0.2 by 0.05.
        glows.push_back({lamp.kind, placed[LensFinish(lamp.kind)], centre, std::sqrt(lamp.size.x * lamp.size.y)});
        fascia.Add(placed.Changed(Symmetric));
    }
    // The box is 0.09 deep and centred 0.05 behind the plate, so its front stays 0.005 short of
    // it.
    const Vec3 bracket = PlatePosition(end) - axis::forward * (end.Direction() * 0.05f);
    fascia.Add(Finish::Dull, Tinted(Box(bracket, {0.2f, 0.05f, 0.09f}), tints::rubber));
    return fascia;
}

Vec3 PlatePosition(const EndShape& end) {
    // `plate` holds the height in x and the distance out from the body in y.
    return {0, end.plate.x, Skin::FaceZ(end, {0, end.plate.x}) + end.Direction() * end.plate.y};
}

} // namespace bake
