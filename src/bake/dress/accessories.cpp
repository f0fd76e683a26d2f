/*
 * Models the accessories for cars from simple solids and writes each as a .glb file. Catalogue
 * returns the fixed pieces with their ids and tags, and BakeAccessories wraps each mesh in chrome
 * and names its file by the id. Nozzle and Supercharger make the pieces that need extra nodes or
 * parts, which go to a folder of their own under fixed names. PlanAccessories offers all of this
 * as one job, and the Recipe at the end holds on to that plan.
 */
#include "bake/cars/car_file.h"
#include "bake/cars/palette.h"
#include "bake/job.h"
#include "engine/base/json/content.h"

namespace bake {
namespace {

struct Accessory {
    int id; ///< builds and the price list name it by this, so never change or reuse one
    std::string name;
    std::string tag;
    MeshData mesh;
};

// The ring lies in the xy plane and faces z. `radius` runs to the middle of the tube and
// `thickness` is the tube's own radius, so Ring(0.05, 0.008) is 0.058 from centre to rim.
MeshData Ring(float radius, float thickness) {
    Polyline path;
    for (const Vec2 point : Circle(radius, 24))
        path.emplace_back(point, 0);
    return Tube(path, thickness, 8, Ends::Closed);
}

// The profile is given as radius and height, and starts and ends at radius 0 so that both ends are
// closed. The quarter turn about x then points the tip along z.
MeshData Bullet() {
    return Turned(Lathe({{0, 0}, {0.035f, 0}, {0.035f, 0.04f}, {0.022f, 0.09f}, {0, 0.12f}}, 16, 60), {90, 0, 0});
}

MeshData Crown() {
    // One tine, leaning outwards from 0.04 to 0.055, which Radial repeats seven times. It starts
    // at a height of 0.02, inside the band that is 0.03 high, so no gap shows at its foot.
    const MeshData tine = Merged(
        {Cylinder({0.04f, 0.02f, 0}, {0.055f, 0.08f, 0}, 0.006f, 6), Ellipsoid({0.055f, 0.08f, 0}, Vec3(0.011f), 8)});
    return Merged({Cylinder({}, {0, 0.03f, 0}, 0.046f, 16), Radial(tine, 7, axis::up)});
}

MeshData Mascot() {
    // Shifted by -0.07 before it is turned, the wing reaches from -0.15 to 0.01 along z. It
    // therefore swings about a point near its root and stays joined to the body. The other wing is
    // its mirror image, so a change here alters both.
    const MeshData wing =
        Placed(Ellipsoid({0, 0, -0.07f}, {0.004f, 0.022f, 0.08f}), {0.01f, 0.05f, 0.02f}, FromEuler({35, -22, 0}));
    return Merged({Ellipsoid({}, {0.025f, 0.015f, 0.08f}), Ellipsoid({0, 0.04f, 0.02f}, {0.016f, 0.02f, 0.08f}), wing,
                   Mirrored(wing), Cylinder({}, {0, 0.04f, 0.01f}, 0.009f)});
}

MeshData Rod(const Polyline& path, float radius) {
    return Tube(RoundCorners(path, 0.04f, 4), radius);
}

/// A swept rear fin, standing on its base along +z.
MeshData TailFin() {
    // Drawn in the xy plane and extruded to 12 mm, then turned about y so that its length runs
    // along z. The base ends at 0.25 and the tip at 0.3, so the tip overhangs by 5 cm.
    return Turned(Extrude({{-0.3f, 0}, {0.25f, 0}, {0.3f, 0.16f}, {0.18f, 0.18f}}, 0.012f, 0.004f, 2), {0, 90, 0});
}

MeshData Spotlight() {
    const MeshData lamp =
        Turned(Lathe({{0, 0}, {0.045f, 0}, {0.06f, 0.06f}, {0.055f, 0.07f}, {0, 0.07f}}, 20), {90, 0, 0});
    // The lamp is 0.07 deep, and moving it back by 0.035 centres it over the post.
    return Merged({Moved(lamp, {0, 0.08f, -0.035f}), Cylinder({}, {0, 0.08f, 0}, 0.008f),
                   Cylinder({}, {0, 0.01f, 0}, 0.03f, 16)});
}

// The rings and the hub cap sit on the +z face only, so the wheel has a front and must be mounted
// with +z outwards.
MeshData SpareWheel() {
    return Merged({Cylinder({0, 0, -0.06f}, {0, 0, 0.06f}, 0.3f, 32), Moved(Ring(0.31f, 0.02f), {0, 0, 0.06f}),
                   Moved(Ring(0.16f, 0.012f), {0, 0, 0.07f}), Cylinder({0, 0, 0.06f}, {0, 0, 0.09f}, 0.07f, 16)});
}

// The order of the entries is free, since the ids are written out. Each id must occur once,
// because it also names the file: two equal ids would ask for the same path.
std::vector<Accessory> Catalogue() {
    const std::string primitive = "Primitives", ornament = "Ornaments", trim = "Trim";
    // The middle of the Knock-off. Its three blades are one ellipsoid repeated about the x axis,
    // each starting at the centre of this hub.
    const MeshData hub = Ellipsoid({}, {0.03f, 0.04f, 0.04f});
    return {
        {1, "Cube", primitive, Box({}, Vec3(0.1f))},
        {2, "Ball", primitive, Ellipsoid({}, Vec3(0.05f), 16)},
        {3, "Cylinder", primitive, Cylinder({0, -0.05f, 0}, {0, 0.05f, 0}, 0.05f, 20)},
        {4, "Cone", primitive, Lathe({{0, 0}, {0.05f, 0}, {0, 0.1f}}, 20)},
        {5, "Ring", primitive, Ring(0.05f, 0.008f)},
        {6, "Rounded block", primitive, RoundedBox({}, Vec3(0.1f), 0.02f)},
        {7, "Wedge", primitive, Extrude({{-0.05f, 0}, {0.05f, 0}, {-0.05f, 0.1f}}, 0.1f)},
        {8, "Elbow", primitive, Rod({{0, 0, 0}, {0, 0.08f, 0}, {0, 0.08f, 0.08f}}, 0.015f)},
        {9, "Winged mascot", ornament, Mascot()},
        {10, "Crown", ornament, Crown()},
        {11, "Bullet", ornament, Bullet()},
        {12, "Gunsight", ornament,
         Merged({Moved(Ring(0.035f, 0.005f), {0, 0.06f, 0}), Cylinder({}, {0, 0.095f, 0}, 0.004f)})},
        {13, "Knock-off", ornament,
         Merged({hub, Radial(Ellipsoid({0.015f, 0.06f, 0}, {0.008f, 0.06f, 0.016f}), 3, axis::right)})},
        {14, "Diamond", ornament, Lathe({{0, -0.04f}, {0.04f, 0}, {0.025f, 0.02f}, {0, 0.02f}}, 8, 10)},
        {15, "Aerial", trim, Merged({Ellipsoid({}, Vec3(0.02f)), Cylinder({}, {0, 0.6f, -0.35f}, 0.004f, 6)})},
        {16, "Wing mirror", trim,
         Merged({Rod({{0, 0, 0}, {0, 0.07f, 0}, {0.04f, 0.1f, 0}}, 0.007f),
                 Ellipsoid({0.06f, 0.12f, 0}, {0.055f, 0.045f, 0.015f})})},
        {17, "Spear", trim, Ellipsoid({}, {0.012f, 0.018f, 0.4f})},
        {18, "Porthole", trim, Turned(Ring(0.035f, 0.01f), {0, 90, 0})},
        {19, "Grab rail", trim, Rod({{0, 0, -0.3f}, {0, 0.07f, -0.28f}, {0, 0.07f, 0.28f}, {0, 0, 0.3f}}, 0.01f)},
        {20, "Lake pipe", trim, Rod({{-0.1f, 0, 0.8f}, {0, 0, 0.72f}, {0, 0, -0.7f}, {0.05f, 0, -0.8f}}, 0.032f)},
        {21, "Tail fin", trim, TailFin()},
        {22, "Hood scoop", trim,
         Merged(
             {RoundedBox({0, 0.03f, 0}, {0.3f, 0.06f, 0.4f}, 0.025f), Box({0, 0.035f, 0.2f}, {0.22f, 0.03f, 0.01f})})},
        {23, "Spotlight", trim, Spotlight()},
        {24, "Bumper guard", trim,
         Merged({Cylinder({}, {0, 0.16f, 0}, 0.02f, 12), Ellipsoid({0, 0.17f, 0}, {0.03f, 0.045f, 0.03f}, 12)})},
        {25, "Continental kit", trim, SpareWheel()},
        {26, "Fuzzy dice", ornament,
         Merged({RoundedBox({-0.03f, 0, 0}, Vec3(0.05f), 0.012f),
                 Turned(RoundedBox({0.035f, 0.01f, 0}, Vec3(0.05f), 0.012f), {20, 30, 10}),
                 Cylinder({-0.03f, 0.025f, 0}, {0, 0.12f, 0}, 0.002f, 4),
                 Cylinder({0.035f, 0.035f, 0}, {0, 0.12f, 0}, 0.002f, 4)})},
        {27, "Antenna topper", ornament,
         Merged({Ellipsoid({0, 0.05f, 0}, Vec3(0.03f), 14), Cylinder({}, {0, 0.03f, 0}, 0.004f, 6)})},
        {28, "Side pipe", trim,
         Merged({Cylinder({0, 0, -0.7f}, {0, 0, 0.7f}, 0.04f, 16), Ring(0.05f, 0.008f),
                 Moved(Ring(0.05f, 0.008f), {0, 0, 0.5f}), Moved(Ring(0.05f, 0.008f), {0, 0, -0.5f})})},
    };
}

// The mesh always becomes a part called "model" on the root, whatever the model's own name.
// Callers may go on adding parts and children to the root that comes back.
ModelData InChrome(const Palette& palette, std::string name, const MeshData& mesh) {
    ModelData model{{.name = std::move(name)}};
    model.root.AddPart("model", MappedForPaint(mesh), palette.Of(Finish::Chrome));
    return model;
}

/// A pipe along +z, with a node where things come out of it.
ModelData Nozzle(const Palette& palette, float radius, float length) {
    // The profile flares from 0.7 of the radius to the full radius, steps in at the lip and runs
    // back inside to the axis, which leaves a hollow mouth. For the exhaust the lip narrows from
    // 0.045 to about 0.038, and the hollow ends 0.09 from the base, 0.21 deep.
    const Outline profile{{0, 0}, {0.7f * radius, 0}, {radius, length}, {0.85f * radius, length}, {0, 0.3f * length}};
    ModelData model = InChrome(palette, "nozzle", Turned(Lathe(profile, 16), {90, 0, 0}));
    // The node sits in the plane of the lip, so it must move with `length`.
    model.root.AddChild("mouth", {0, 0, length});
    return model;
}

ModelData Supercharger(const Palette& palette) {
    MeshData body = Merged(
        {RoundedBox({0, 0.06f, 0}, {0.26f, 0.14f, 0.4f}, 0.04f), Cylinder({0, 0.05f, 0.2f}, {0, 0.05f, 0.25f}, 0.05f)});
    // The ribs are 0.28 wide against 0.26 for the casing, so they stand out by a centimetre on
    // either side.
    for (const float z : Steps(-0.14f, 0.14f, 6))
        body.Append(RoundedBox({0, 0.06f, z}, {0.28f, 0.12f, 0.014f}, 0.006f, 1));
    // Kept apart from the body so that the flaps can have their own colour and move by themselves.
    // They are modelled around y = 0 and z = 0, which puts the part's origin on their common axis:
    // turning the part about x tilts all three in place.
    MeshData flaps;
    for (const float x : {-0.09f, 0.0f, 0.09f}) {
        body.Append(Ellipsoid({x, 0.18f, 0.03f}, {0.05f, 0.055f, 0.17f}));
        body.Append(Moved(Turned(Lathe({{0.04f, 0}, {0.047f, 0.15f}, {0.041f, 0.15f}, {0, 0.1f}}, 16), {90, 0, 0}),
                          {x, 0.18f, 0.09f}));
        flaps.Append(Cylinder({x, 0, -0.002f}, {x, 0, 0.002f}, 0.04f, 16));
    }
    ModelData model = InChrome(palette, "supercharger", body);
    // The trumpets start at z = 0.09 and are 0.15 long, so they open at 0.24. The flaps sit 5 mm
    // inside that, and their radius of 0.04 just clears the mouth's 0.041. Move the trumpets and
    // this position must follow.
    model.root.AddPart("flaps", flaps, {.name = "flaps", .color = Color::Rgb(0xc4161c)}).position = {0, 0.18f, 0.235f};
    return model;
}

void BakeAccessories(Output& output) {
    const Palette palette;
    for (const Accessory& accessory : Catalogue()) {
        ModelData model = InChrome(palette, accessory.name, accessory.mesh);
        // The id is stored in the model as well as in the file name. The tags are written as a
        // list, though each accessory here has just one.
        model.root.extras = Json::Members{{"id", accessory.id}, {"tags", ToJson(std::vector{accessory.tag})}};
        output.Add(fmt::format("Accessories/ac_{}.glb", accessory.id), model.ToGlb());
    }
    output.Add("DynamicAccessories/exhaust.glb", Nozzle(palette, 0.045f, 0.3f).ToGlb());
    output.Add("DynamicAccessories/nitro-spray.glb", Nozzle(palette, 0.012f, 0.05f).ToGlb());
    output.Add("DynamicAccessories/supercharger.glb", Supercharger(palette).ToGlb());
}

std::vector<Job> PlanAccessories() {
    return {{"accessories", {ContentFolder() / stockBuildFile}, &BakeAccessories}};
}

// Constructed when the program starts, without a call from this code, so the object file has to be
// linked in for the plan to exist. The unnamed namespace lets other recipes use the same name.
const Recipe recipe(&PlanAccessories);

} // namespace
} // namespace bake
