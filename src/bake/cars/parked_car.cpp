#include "bake/cars/parked_car.h"

#include "bake/cars/palette.h"
#include "bake/cars/parts/wheels.h"
#include "bake/mesh/coarser.h"

namespace bake {
namespace {

constexpr float rideHeight = 0.08f;
constexpr Color glassColor = Color::Rgb(0x18242a);
constexpr Color chromeColor = Color::Rgb(0xc4ccd8);

MeshData Within(const MeshData& mesh, int triangles) {
    // Tries 0.004, 0.0046, 0.0053 and so on, and returns the first result that fits, so no more
    // detail goes than these steps require. Each try starts from the full mesh, so errors do not
    // add up. The count asked for must be one that simplifying can reach.
    for (float error = 0.004f;; error *= 1.15f)
        if (MeshData coarse = Simplified(mesh, error); coarse.TriangleCount() <= triangles)
            return coarse;
}

Surfaces StockSurfaces(const CarFile& car, const Bodywork& bodywork) {
    Surfaces stock = bodywork.outside;
    // The bodywork holds all variants side by side, and without this choice they would overlap. A
    // choice of -1 adds none of its list.
    for (const Variant& variant : bodywork.variants)
        if (variant.index == ChosenVariant(car.tuning, variant.list))
            stock.Add(variant.surfaces);
    // The lids join in the place where the bodywork has them, without their lamps. They must have
    // a Paint mesh, or at() throws.
    if (bodywork.popUps)
        stock.Add(Finish::Paint, bodywork.popUps->surfaces.meshes.at(Finish::Paint));
    if (bodywork.bed)
        stock.Add(*bodywork.bed);
    return stock;
}

/// Blocks that keep the eye from passing through the arches or an open cabin.
MeshData Stuffing(const CarShape& shape) {
    const Bounds core{{-0.72f, 0.16f, shape.tail.z + 0.35f}, {0.72f, 0.62f, shape.nose.z - 0.35f}};
    MeshData stuffing = Tinted(Box(core), tints::gap);
    const float belt = shape.body.shoulder.Evaluate(0);
    // Without a roof one can look in, so a block in the interior's colour fills the cabin to 0.06
    // below the belt, and a bar at belt height stands for each bench.
    if (shape.cabin.IsConvertible()) {
        const CabinPlan& cabin = shape.cabin.base;
        stuffing.Append(
            Tinted(Box({{-cabin.halfWidth, 0.62f, cabin.rear}, {cabin.halfWidth, belt - 0.06f, cabin.front}}),
                   shape.interior.color));
        for (const float back : shape.interior.benches)
            stuffing.Append(Tinted(Box({0, belt, back}, {1.45f, 0.2f, 0.16f}), shape.interior.pleats));
    }
    if (shape.bedFront)
        stuffing.Append(
            Tinted(Box({{-0.85f, 0.62f, shape.tail.z + 0.1f}, {0.85f, 0.7f, *shape.bedFront}}), Color::Rgb(0xa86a38)));
    return stuffing;
}

/// A lens as a single flat piece.
MeshData FlatLens(const Glow& glow) {
    const Bounds extent = glow.lens.ComputeBounds();
    Polyline edge;
    // Set back by 0.005 towards the middle of the car, at the front as at the rear, by the sign of
    // z.
    for (const Vec2 point : Ellipse(Vec2(extent.Extents()) * 1.1f, 8))
        edge.emplace_back(Vec2(extent.Center()) + point, glow.centre.z - Sign(glow.centre.z) * 0.005f);
    MeshData lens = glow.centre.z > 0 ? Fill(edge) : Flipped(Fill(edge));
    // One colour serves the whole piece, so the lens must have at least one vertex; Details passes
    // over empty ones.
    lens.colors.assign(lens.positions.size(), glow.lens.colors.front());
    return lens;
}

/// A dark panel with bright bars.
MeshData FlatGrille(const EndShape& end, const GrilleShape& grille) {
    const auto band = [&](float bottom, float top, float out, Color color) {
        // Here u and v run from -1 to 1 across the grille. With a height of 0.2, a bar from 0.15
        // to 0.45 reaches from 0.015 to 0.045 above the centre. Bars stand 0.026 out and the panel
        // 0.018, so that they lie before it.
        const auto point = [&](float u, float v) { return Vec3(grille.at + Vec2(u, v) * grille.size / 2.0f, out); };
        return Tinted(Skin::OntoFace(end, Sheet({-1, 0, 1}, {bottom, top}, point)), color);
    };
    MeshData flat = band(-1, 1, 0.018f, grille.bright ? chromeColor : tints::rubber);
    if (end.z > 0)
        flat.Append(Merged({band(-0.45f, -0.15f, 0.026f, chromeColor), band(0.15f, 0.45f, 0.026f, chromeColor),
                            band(0.8f, 1.1f, 0.026f, chromeColor)}));
    // A grille in the middle is already whole; mirroring it would lay a second copy on the first.
    return grille.at.x == 0 ? flat : Symmetric(flat);
}

MeshData Details(const CarFile& car, const Bodywork& bodywork, const MeshData& glass) {
    const CarShape& shape = car.shape;
    MeshData details = Merged({Stuffing(shape), Tinted(Within(glass, 70), glassColor)});
    details.Append(Tinted(Within(bodywork.bumpers, 180), chromeColor));
    for (const Glow& glow : bodywork.glows)
        if (!glow.lens.IsEmpty() && (glow.kind == LampKind::Head || glow.kind == LampKind::Tail))
            details.Append(Symmetric(FlatLens(glow)));
    for (const EndShape* end : {&shape.nose, &shape.tail})
        for (const GrilleShape& grille : end->grilles)
            details.Append(FlatGrille(*end, grille));
    if (!shape.grills.empty())
        details.Append(FlatGrille(shape.nose, shape.grills.front().front()));

    // MakeParkedCar lifts everything by rideHeight. Lowered by as much here, the wheels end with
    // their centres at tireRadius, and only the body rides higher.
    for (const EndShape* end : {&shape.nose, &shape.tail})
        details.Append(
            Symmetric(Moved(MakeDistantWheel(), {shape.halfTrack, tireRadius - rideHeight, shape.AxleZ(*end)})));
    details.uvs.clear();
    return details;
}

} // namespace

ModelData MakeParkedCar(const CarFile& car, const Bodywork& bodywork) {
    const Palette palette(car.tuning);
    Surfaces stock = StockSurfaces(car, bodywork);
    ModelData model{{.name = car.id}};
    const auto add = [&](const char* name, const MeshData& mesh, MaterialData material) {
        // Overrides the look that the palette chose, so Candy paint turns into CarPaint here but
        // keeps its metallic value.
        material.look = Look::CarPaint;
        if (!mesh.IsEmpty())
            model.root.AddPart(name, Moved(mesh, axis::up * rideHeight), std::move(material));
    };
    add("details", Details(car, bodywork, stock[Finish::Glass]), {.name = "details", .metallic = 0.4f});
    add("paint2", Within(stock[Finish::SecondPaint], 170), palette.Of(Finish::SecondPaint));
    // Comes last because it gets what the others leave of 1490 triangles: after 600 for details
    // and 170 for paint2, 720 remain. Whatever is added to the details is taken from the body.
    add("paint", Within(stock[Finish::Paint], 1490 - model.root.TriangleCount()), palette.Of(Finish::Paint));
    return model;
}

} // namespace bake
