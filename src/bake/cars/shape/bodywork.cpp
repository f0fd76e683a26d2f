/*
 * Turns one car's shape into the meshes of the whole car. The constructor wraps the shape in a
 * skin and a cabin, gathers panels, trim and both ends into `outside`, and then cuts the pop-up
 * lids and the bed out of what it has gathered. Bumpers and cabin are added after these cuts, so
 * neither is split by them. Choices for the tuning shop become variants, numbered within their
 * lists and kept out of `outside`. The fascias and the pop-up lamps share one list of glows.
 */
#include "bake/cars/shape/bodywork.h"

#include "bake/cars/shape/bed.h"
#include "bake/cars/shape/chassis.h"
#include "bake/cars/shape/interior.h"
#include "bake/cars/shape/panels.h"
#include "bake/cars/shape/trim.h"

namespace bake {
namespace {

Surfaces Only(Finish finish, MeshData mesh) {
    return {{{finish, std::move(mesh)}}};
}

/// An evaporative cooler, hung in the passenger's window.
Surfaces Cooler(const Cabin& cabin) {
    const auto placed = [&](const MeshData& mesh) {
        return Moved(Turned(mesh, {90, 0, 0}), cabin.WindowTop() + axis::right * 0.1f);
    };
    Surfaces cooler;
    cooler.Add(Finish::Paint,
               placed(Lathe({{0, -0.28f}, {0.05f, -0.26f}, {0.085f, -0.19f}, {0.09f, -0.1f}, {0.09f, 0.14f}}, 16, 60)));
    cooler.Add(
        Finish::Chrome,
        placed(Lathe(
            {{0.09f, 0.14f}, {0.1f, 0.15f}, {0.1f, 0.19f}, {0.085f, 0.21f}, {0.07f, 0.16f}, {0.03f, 0.16f}, {0, 0.21f}},
            16, 60)));
    cooler.Add(Finish::Chrome, placed(Box({-0.08f, -0.02f, 0}, {0.12f, 0.26f, 0.05f})));
    return cooler;
}

/// A covered spare that stands on a tray behind the boot, leaving the plate below it in view.
Surfaces SpareWheel(const EndShape& tail) {
    const float foot = tail.bumper.y + tail.bumper.height / 2;
    // The tail faces backwards, so the smaller z is the rearmost of the two heights tested. Once
    // turned, the cover's inner face lies 0.07 ahead of its centre, which leaves 0.11 - 0.07 =
    // 0.04 between it and the body there.
    const float z = std::min(Skin::FaceZ(tail, {0, foot}), Skin::FaceZ(tail, {0, foot + 0.25f})) - 0.11f;
    const auto placed = [&](const Outline& profile) {
        return Moved(Turned(Lathe(profile, 28, 50), {-90, 0, 0}), {0, foot + 0.25f, z});
    };
    Surfaces spare;
    spare.Add(Finish::Paint, placed({{0, -0.07f}, {0.29f, -0.07f}, {0.3f, 0.04f}, {0.27f, 0.075f}, {0.14f, 0.09f}}));
    spare.Add(Finish::Chrome, placed({{0.29f, -0.06f}, {0.312f, -0.05f}, {0.312f, 0.03f}, {0.295f, 0.045f}}));
    spare.Add(Finish::Chrome, placed({{0.145f, 0.085f}, {0.135f, 0.1f}, {0.07f, 0.125f}, {0, 0.132f}}));
    spare.Add(Finish::Chrome, RoundedBox({0, foot, z + 0.03f}, {0.6f, 0.04f, 0.28f}, 0.018f));
    return spare;
}

Surfaces Scoop(const Skin& skin) {
    const float mouth = skin.shape.cabin.base.front + 0.85f;
    // `back` runs from 0 at the mouth to 1 at the rear, where the last factor brings the height to
    // nothing. At the mouth, 90 degrees stands 0.065 - 0.004 = 0.061 above the deck, while 0 and
    // 180 degrees lie 0.004 below it, so no gap shows along the foot.
    const auto hump = [&](float degrees, float back) {
        const Vec2 arc = OnCircle(degrees);
        const Vec2 xz(arc.x * (0.24f + 0.04f * back), mouth - 0.65f * back);
        return Vec3(xz.x, skin.DeckHeight(xz) - 0.004f + 0.065f * arc.y * (1.7f - 0.7f * arc.y) * (1 - back * back),
                    xz.y);
    };
    Polyline lip;
    for (const float degrees : Steps(0, 180, 12))
        lip.push_back(hump(degrees, 0));
    Surfaces scoop = Only(Finish::Paint, Sheet(Steps(0, 180, 12), Steps(1, 0, 6), hump));
    scoop.Add(Finish::Dull, Tinted(Fill(lip), tints::gap));
    scoop.Add(Finish::Chrome, Tube(lip, 0.008f, 5));
    return scoop;
}

Variant MakeExtra(const Skin& skin, const Cabin& cabin, Extra extra) {
    switch (extra) {
    case Extra::Skirts: return {"archAll", Finish::Paint, MakeSkirts(skin, 0)};
    case Extra::LongSkirts: return {"archAll", Finish::Paint, MakeSkirts(skin, 0.3f)};
    case Extra::Visor: return {"visors", Finish::Paint, Only(Finish::Paint, cabin.Visor())};
    case Extra::Cooler: return {"coolers", Finish::Paint, Cooler(cabin)};
    case Extra::SpareWheel: return {"specialTuning", Finish::Paint, SpareWheel(skin.shape.tail)};
    case Extra::Scoop: return {"specialTuning", Finish::Paint, Scoop(skin)};
    case Extra::HalfOpenWindows: return {"windows", Finish::Glass, Only(Finish::Glass, cabin.SideGlass(0.45f))};
    }
    throw Error("shape.extras: unknown kind");
}

std::vector<Variant> MakeVariants(const Skin& skin, const Cabin& cabin) {
    const CarShape& shape = skin.shape;
    std::vector<Variant> variants{{"windows", Finish::Glass, Only(Finish::Glass, cabin.SideGlass())}};
    // A single roof is no choice, and the constructor puts it straight into `outside`; adding it
    // here as well would draw it twice.
    if (shape.cabin.roofs.size() > 1)
        for (const RoofStyle style : shape.cabin.roofs)
            variants.push_back({"roofAll", Finish::SecondPaint, cabin.Roof(style)});
    for (const std::vector<GrilleShape>& grilles : shape.grills)
        variants.push_back({"grills", Finish::Chrome, MakeGrilles(shape.nose, grilles)});
    for (const std::vector<Strip>& strips : shape.moldings)
        variants.push_back({"moldings", Finish::Chrome, Only(Finish::Chrome, MakeStrips(skin, strips))});
    for (const Extra extra : shape.extras)
        variants.push_back(MakeExtra(skin, cabin, extra));

    std::map<std::string, int> counts;
    // Numbers follow the order of creation within each list, starting from the zero that a new map
    // entry holds. The fully raised glass comes first as windows 0, so HalfOpenWindows becomes
    // windows 1.
    for (Variant& variant : variants)
        variant.index = counts[variant.list]++;
    return variants;
}

/// Cuts the lids out of the bonnet, and hangs a pair of lamps below each.
PopUpLamps CutPopUps(const Skin& skin, Vec4 lid, Bodywork& car) {
    const Vec2 near(lid.x, lid.y);
    const Vec2 far = near + Vec2(lid.z, lid.w);
    const Vec2 middle = (near + far) / 2.0f;
    const auto onBonnet = [&](float x, float z) { return skin.Project(View::Top, {x, z}).point; };
    // Clearing x puts the hinge on the car's middle, so one turn about it serves both sides.
    PopUpLamps popUps{onBonnet(middle.x, near.y) * Vec3(0, 1, 1)};

    const float depth = onBonnet(middle.x, far.y).y - 0.05f;
    std::vector<Region> sides = SidesOf({{near.x, depth, near.y}, {far.x, 2, far.y}});
    // The box describes the right lid, and the absolute x makes it cut the left one too. The old
    // side is captured by value, because by reference the new function would call itself.
    for (Region& side : sides)
        side = [side](Vec3 at) { return side({std::abs(at.x), at.y, at.z}); };
    Pieces bonnet = CutWithin(car.outside[Finish::Paint], sides);
    car.outside[Finish::Paint] = bonnet.outside;
    popUps.surfaces.Add(Finish::Paint, bonnet.inside);
    const Outline edge = Subdivided(Outline{near, {far.x, near.y}, far, {near.x, far.y}, near}, 0.06f);
    car.outside.AddPair(Finish::Dull,
                        Tinted(LayAlong(skin, View::Top, edge, {{0.004f, 0.0015f}, {-0.004f, 0.0015f}}), tints::gap));

    // The housing is drawn as it stands when open, and then folded away.
    const auto turned = [&](const MeshData& mesh, float pitch) {
        return Placed(Moved(mesh, -popUps.hinge), popUps.hinge, FromEuler({pitch, 0, 0}));
    };
    // The lid's front edge once opened, drawn in slightly to sit beneath it. On a level lid 0.4
    // long, that edge rises 0.4 * sin 42 degrees = 0.268 and ends 0.297 ahead of the hinge, so the
    // brow lies 0.246 above and 0.285 ahead.
    const Vec3 brow = popUps.hinge +
                      FromEuler({PopUpLamps::openedPitch, 0, 0}) * (onBonnet(middle.x, far.y) - popUps.hinge) -
                      Vec3(0, 0.022f, 0.012f);
    const Outline wedge{{popUps.hinge.z + 0.02f, popUps.hinge.y - 0.02f}, {brow.z, depth}, {brow.z, brow.y}};
    Surfaces open =
        Only(Finish::Paint, Moved(Turned(Extrude(wedge, lid.z - 0.012f), {0, -90, 0}), {far.x - 0.006f, 0, 0}));
    open.Add(Finish::Dull, Tinted(Box({{near.x + 0.015f, depth, brow.z - 0.002f},
                                       {far.x - 0.015f, brow.y - 0.006f, brow.z + 0.002f}}),
                                  tints::rubber));
    for (const float x : {middle.x - lid.z / 4.2f, middle.x + lid.z / 4.2f}) {
        const Vec3 centre(x, brow.y - 0.078f, brow.z);
        Surfaces lamp = MakeLamp({.size = Vec2(0.125f), .bezel = 0.01f, .out = 0.008f, .dome = 0.012f})
                            .Changed([&](const MeshData& mesh) {
                                return Moved(Cut(mesh, [](Vec3 at) { return -at.z - 0.005f; }).inside, centre);
                            });
        // The glow keeps the position of the opened lamp, while the lamp's mesh is folded away
        // below.
        car.glows.push_back({LampKind::Head, {}, centre + axis::forward * 0.03f, 0.125f});
        open.Add(lamp);
    }
    // The lids were cut from the closed bonnet on both sides and stay as they are; the housing is
    // turned back by 42 degrees and then mirrored.
    popUps.surfaces.Add(
        open.Changed([&](const MeshData& mesh) { return Symmetric(turned(mesh, -PopUpLamps::openedPitch)); }));
    return popUps;
}

} // namespace

Bodywork::Bodywork(const CarShape& shape) {
    // The cabin keeps a reference to the skin, so the skin must be declared first and live as
    // long.
    const Skin skin(shape);
    const Cabin cabin(skin);

    outside = MakePanels(skin, cabin);
    outside.Add(MakeTrim(skin));
    outside.Add(MakeFascia(shape.nose, glows));
    outside.Add(MakeFascia(shape.tail, glows));
    if (shape.popUpLamps)
        popUps = CutPopUps(skin, *shape.popUpLamps, *this);
    if (shape.bedFront)
        bed = CutBed(skin, outside);
    for (const EndShape* end : {&shape.nose, &shape.tail}) {
        Surfaces bumper = MakeBumper(skin, *end);
        bumpers.Append(bumper[Finish::Chrome]);
        outside.Add(bumper);
    }
    outside.Add(cabin.Fixed());
    if (shape.cabin.roofs.size() == 1)
        outside.Add(cabin.Roof(shape.cabin.roofs.front()));

    underside = MakeChassis(skin);
    interior = MakeInterior(skin, cabin);
    steeringWheel = MakeSteeringWheel(skin);
    variants = MakeVariants(skin, cabin);
    bonnet = skin.Project(View::Top, {0, shape.cabin.base.front + 0.15f}).point;
}

} // namespace bake
