#include "bake/cars/car_file.h"
#include "bake/cars/palette.h"
#include "bake/job.h"
#include "engine/base/json/content.h"

// The parts that a player builds a rim of. They are accessories like any other, but drawn around the rim's hub: the
// origin is the centre of the wheel, +x is the way its face looks, and what a part adds stands just out of that face,
// so a new part shows where it is put and turning it about x carries it around the hub.
namespace bake {
namespace {

constexpr char rimPartsFile[] = "car_parts/rim_parts.json";
constexpr float face = 0.092f; ///< where a rim's face stands, at equal scale with the tyres

enum class RimPartShape { Blade, Cap, Star, Spoke, Ring, Nut, Dish, Jewel };

struct RimPartDesign {
    std::string name;
    RimPartShape shape = RimPartShape::Cap;
    int count = 1;    ///< of blades, points or spokes, evenly around the hub
    float radius = 0; ///< metres from the hub that the part reaches

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Required("shape", shape);
        fields("count", count);
        fields.Required("radius", radius);
    }
};

/// A profile turned about the wheel's axis, facing out.
MeshData Facing(const Outline& profile, int sides) {
    return Moved(Turned(Lathe(profile, sides), {0, 0, -90}), {face, 0, 0});
}

MeshData Around(const MeshData& one, int count) {
    return count > 1 ? Radial(one, count, axis::right) : one;
}

MeshData Shape(const RimPartDesign& design) {
    const float r = design.radius;
    switch (design.shape) {
    case RimPartShape::Blade: {
        // Tapered wings from a boss, swept a little as a spinner's are.
        const MeshData wing =
            Turned(Ellipsoid({face + 0.012f, r * 0.5f, 0}, {0.008f, r * 0.5f, 0.022f}, 12), {8, 0, 0});
        const MeshData boss = Facing({{0, 0}, {0.03f, 0}, {0.03f, 0.02f}, {0.018f, 0.032f}, {0, 0.034f}}, 20);
        return Merged({boss, Around(wing, design.count == 1 ? 2 : design.count)});
    }
    case RimPartShape::Cap:
        return Facing({{0, 0}, {r, 0}, {r, 0.008f}, {r * 0.85f, 0.02f}, {r * 0.45f, 0.032f}, {0, 0.035f}}, 28);
    case RimPartShape::Star: {
        const MeshData point = Extrude({{-0.018f, 0}, {0.018f, 0}, {0, r}}, 0.01f, 0.002f);
        return Around(Moved(Turned(point, {0, 90, 0}), {face, 0, 0}), design.count);
    }
    case RimPartShape::Spoke: {
        const MeshData spoke = Cylinder({face, 0.02f, 0}, {face - 0.02f, r, 0}, 0.008f, 8);
        return Around(spoke, design.count);
    }
    case RimPartShape::Ring: {
        Polyline path;
        for (const Vec2 point : Circle(r, 48))
            path.emplace_back(face, point.x, point.y);
        return Tube(path, 0.007f, 8, Ends::Closed);
    }
    case RimPartShape::Nut: {
        // A six-sided nut on the bolt circle, with its cone towards the hub.
        const MeshData nut =
            Moved(Turned(Lathe({{0, 0}, {0.011f, 0}, {0.011f, 0.014f}, {0.006f, 0.02f}, {0, 0.02f}}, 6), {0, 0, -90}),
                  {face, r, 0});
        return nut;
    }
    case RimPartShape::Dish:
        return Facing({{0, 0}, {r, 0}, {r, 0.006f}, {r * 0.9f, 0.012f}, {r * 0.3f, 0.018f}, {0, 0.018f}}, 40);
    case RimPartShape::Jewel: return Facing({{0, 0}, {r, 0.01f}, {r * 0.6f, 0.03f}, {0, 0.032f}}, 8);
    }
    throw Error("{}: {} has a shape that cannot be made", rimPartsFile, design.name);
}

void BakeRimParts(Output& output) {
    const Palette palette;
    for (const auto& [id, design] : ReadContent<std::map<std::string, RimPartDesign>>(rimPartsFile)) {
        const auto number = ParseNumber<int>(id);
        if (!number || *number <= 0)
            throw Error("{}: {} is no accessory number", rimPartsFile, id);
        ModelData model{{.name = design.name}};
        model.root.AddPart("model", MappedForPaint(Shape(design)), palette.Of(Finish::Chrome));
        model.root.extras = Json::Members{{"id", *number}, {"tags", ToJson(std::vector<std::string>{"Rim parts"})}};
        output.Add(fmt::format("Accessories/ac_{}.glb", *number), model.ToGlb());
    }
}

std::vector<Job> PlanRimParts() {
    const Path content = ContentFolder();
    return {{"car_parts/rim_parts", {content / rimPartsFile, content / stockBuildFile}, &BakeRimParts}};
}

const Recipe recipe(&PlanRimParts);

} // namespace
} // namespace bake
