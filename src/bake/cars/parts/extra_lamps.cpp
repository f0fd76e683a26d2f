#include "bake/cars/parts/extra_lamps.h"

#include "bake/cars/shape/fascia.h"

namespace bake {
namespace {

constexpr Color warmWhite = Color::Rgb(0xfff1d6);
constexpr Color amber = Color::Rgb(0xff8c14);
constexpr float glowStrength = 5;
constexpr float clearance = 0.002f;

ModelData Assemble(const Palette& palette, const MeshData& housing, const MeshData& lens, Finish finish, Color color) {
    ModelData model{{.name = "lamp"}};
    model.root.AddPart("housing", housing, palette.Of(Finish::Chrome)).AddPart("lens", lens, palette.Of(finish));
    model.root.AddPart("lit", Inflated(lens, clearance), Palette::Lit(color, glowStrength));
    const Bounds extent = lens.ComputeBounds();
    model.root.AddChild("flare", {0, extent.Center().y, extent.max.z + 0.01f}).extras =
        Json::Members{{"role", "flare"}, {"color", ToJson(color)}, {"size", 0.5f}};
    return model;
}

ModelData Spotlamp(const Palette& palette, const LampShape& shape, const MeshData& back) {
    Surfaces lamp = MakeLamp(shape);
    const MeshData stalk = Cylinder({0, 0, -0.04f}, {0, -shape.size.y / 2 - 0.05f, -0.04f}, 0.011f, 8);
    return Assemble(palette, Merged({lamp[Finish::Chrome], back, stalk}), lamp[Finish::ClearLens], Finish::ClearLens,
                    warmWhite);
}

ModelData Beacon(const Palette& palette) {
    const MeshData foot = Lathe({{0, 0}, {0.075f, 0}, {0.075f, 0.025f}, {0.062f, 0.035f}}, 16);
    const MeshData glass = Lathe({{0.063f, 0.03f}, {0.058f, 0.1f}, {0.04f, 0.13f}, {0, 0.14f}}, 16, 70);
    const MeshData dome = Tinted(PlanarMapped(glass, {-0.21f, 0, 0}, {0.28f, 0, 0}, {0, 0.14f, 0}), amber);
    ModelData model = Assemble(palette, foot, dome, Finish::Lens, Color::Rgb(0x8a4408));
    model.root.Find("flare")->extras["color"] = ToJson(amber);
    const Pieces halves = Cut(Inflated(dome, 2 * clearance), [](Vec3 at) { return at.x; });
    model.root.AddPart("blinkA", halves.inside, Palette::Lit(amber, glowStrength));
    model.root.AddPart("blinkB", halves.outside, Palette::Lit(amber, glowStrength));
    return model;
}

} // namespace

std::map<std::string, ModelData> MakeExtraLamps(const Palette& palette) {
    const MeshData bullet = Ellipsoid({0, 0, -0.07f}, {0.072f, 0.072f, 0.07f}, 18);
    const MeshData box = RoundedBox({0, 0, -0.06f}, {0.19f, 0.11f, 0.06f}, 0.025f);
    return {{"additional-round", Spotlamp(palette, {.size = Vec2(0.12f), .bezel = 0.012f, .out = 0}, bullet)},
            {"additional-square",
             Spotlamp(palette, {.size = {0.16f, 0.08f}, .corner = 0.015f, .out = 0, .dome = 0.008f}, box)},
            {"additional-beacon", Beacon(palette)}};
}

} // namespace bake
