/*
 * Cuts the body's skin into painted panels and makes covers for the rear wheels. MakePanels
 * removes the cabin opening and the arches from the right half, lines its lower part and splits it
 * into two paints, with AddPair supplying the left side. MakeSkirts spreads a sheet over the rear
 * arch and takes its shape and shading from the same skin. Regions are negative inside, which
 * decides what `inside` and `outside` mean.
 */
#include "bake/cars/shape/panels.h"

#include "bake/cars/shape/trim.h"
#include "bake/mesh/coarser.h"

namespace bake {
namespace {

/// A bead that turns in under the arch, so that the panel has thickness.
MeshData ArchLip(const Skin& skin, const EndShape& end) {
    const Outline section{{0.024f, -0.002f}, {0.014f, 0.006f}, {0, 0.01f}, {-0.009f, 0.004f}, {-0.01f, -0.035f}};
    const Outline arch = skin.ArchOutline(end);
    return LayAlong(skin, View::Side, {arch.rbegin(), arch.rend()}, section);
}

/// What would otherwise be a view through the back of the panels.
MeshData Lining(const MeshData& panels) {
    // Scaling about the car's origin pulls the copy inside the panels: x = 0.8 becomes 0.784. With
    // the lift, y = 0.2 stays in place.
    return Tinted(Flipped(Deformed(Simplified(panels, 0.008f),
                                   [](Vec3 at) { return at * Vec3(0.98f, 0.97f, 0.992f) + Vec3(0, 0.006f, 0); })),
                  tints::rubber);
}

/// A band of one height runs all round the car; any other ends where its curve does.
std::vector<Region> AccentRegions(const BodyShape& body) {
    // The lambdas refer to `body`, so it must outlive the list.
    std::vector<Region> regions{[&](Vec3 at) { return at.y - body.accentTop.Evaluate(at.z); },
                                [&](Vec3 at) { return body.accentBottom.Evaluate(at.z) - at.y; }};
    if (body.accentTop.Keys().size() > 1) {
        regions.emplace_back([&](Vec3 at) { return body.accentTop.Keys().front().time - at.z; });
        regions.emplace_back([&](Vec3 at) { return 0.85f * body.halfWidth.Evaluate(at.z) - at.x; });
    }
    return regions;
}

} // namespace

Surfaces MakePanels(const Skin& skin, const Cabin& cabin) {
    const CarShape& shape = skin.shape;
    const BodyShape& body = shape.body;
    Surfaces panels;

    MeshData half = Cut(skin.RightHalf(), cabin.Opening()).outside;
    for (const EndShape* end : {&shape.nose, &shape.tail}) {
        half = Cut(half, [&](Vec3 at) { return skin.ArchDistance(*end, {at.z, at.y}); }).outside;
        panels.AddPair(body.brightArches ? Finish::Chrome : Finish::Paint, ArchLip(skin, *end));
    }
    const float belowDeck = body.shoulder.Evaluate(0) - 0.14f;
    // The lining comes after the cuts, or it would close the arches, and before the split, so that
    // one lining backs both paints.
    panels.AddPair(Finish::Dull, Lining(Cut(half, [&](Vec3 at) { return at.y - belowDeck; }).inside));

    const Pieces accent = CutWithin(half, AccentRegions(body));
    panels.AddPair(Finish::Paint, accent.outside);
    panels.AddPair(Finish::SecondPaint, accent.inside);
    return panels;
}

Surfaces MakeSkirts(const Skin& skin, float trail) {
    const CarShape& shape = skin.shape;
    const ArchShape& arch = shape.body.rearArch;
    const float axle = shape.AxleZ(shape.tail);

    // Spokes from the middle of the sill to just beyond the arch, where the skirt curls in to meet the panel.
    const auto skirt = [&](float degrees, float out) {
        const Vec2 direction = OnCircle(degrees);
        const Vec2 foot(axle, shape.body.sill.Evaluate(axle));
        // Turns the arch distance one unit out along the spoke into the length at which the spoke
        // meets the arch. A distance of 0.65 with a half length of 0.35 gives 0.35, plus 0.04 of
        // overlap.
        const float reach = 1 / (skin.ArchDistance(shape.tail, foot + direction) / arch.halfLength + 1) + 0.04f;
        Vec2 zy = foot + direction * (out * (reach + trail * std::pow(std::max(-direction.x, 0.0f), 5.0f)));
        // Shifts each point by the sill's rise or fall, so the lower edge runs 0.015 above the
        // sill.
        zy.y = std::max(zy.y, foot.y) + shape.body.sill.Evaluate(zy.x) - foot.y + 0.015f;
        return skin.Project(View::Side, zy).point + axis::right * (0.022f * (1 - std::pow(std::abs(out), 30.0f)));
    };
    MeshData cover = Sheet(Steps(0, 180, 22), {0, 0.25f, 0.5f, 0.7f, 0.85f, 0.95f, 1}, skirt);
    for (size_t i = 0; i < cover.positions.size(); ++i) {
        const Vec3 at = cover.positions[i];
        // Where the cover stands off the body it borrows the body's normal and shades like the
        // panel. The outermost ring touches the skin and keeps its own.
        if (const RayTarget::Hit below = skin.Project(View::Side, {at.z, at.y}); at.x - below.point.x > 0.01f)
            cover.normals[i] = below.normal;
    }

    Polyline hem;
    for (const float out : Steps(-0.97f, 0.97f, 10))
        hem.push_back(skirt(out < 0 ? 180 : 0, std::abs(out)));
    Surfaces skirts;
    skirts.AddPair(Finish::Paint, cover);
    skirts.AddPair(Finish::Dull, Lining(cover));
    skirts.AddPair(Finish::Chrome, Tube(hem, 0.01f, 6));
    return skirts;
}

} // namespace bake
