#include "bake/cars/parts/suspension_parts.h"

namespace bake {
namespace {

constexpr float thinPartsVanish = 25; ///< metres

MeshData AlongZ(const Outline& profile, int sides) {
    return Turned(Lathe(profile, sides, 50), {90, 0, 0});
}

MeshData Wishbone(float spread) {
    const MeshData leg = Tube({{spread, 0, 0}, {spread * 0.85f, 0, 0.45f}, {0.015f, 0, 1}}, 0.019f, 5);
    return Merged({Symmetric(leg), Cylinder({-spread - 0.03f, 0, 0}, {spread + 0.03f, 0, 0}, 0.022f, 5)});
}

/// A spring is squeezed to about a third of a metre, so its wire is drawn that much taller than wide.
MeshData Coil() {
    constexpr int turns = 5;
    constexpr int stepsPerTurn = 7;
    constexpr float usualLength = 0.33f;
    Polyline path;
    for (const float along : Steps(0, 1, turns * stepsPerTurn))
        path.emplace_back(OnCircle(360 * turns * along, 0.058f), usualLength * along);
    return Scaled(Sweep(Circle(0.011f, 3), path, {.ups = Polyline(path.size(), axis::forward), .crease = 130}),
                  {1, 1, 1 / usualLength});
}

} // namespace

std::map<std::string, ModelData> MakeSuspensionParts(const Palette& palette) {
    std::map<std::string, ModelData> parts;
    const auto add = [&](const std::string& part, const char* name, const MeshData& mesh, const char* slot) {
        parts[part].root.name = part;
        ModelNode& node = palette.AddPainted(parts[part].root, name, mesh, slot);
        node.castsShadow = false;
        node.AddCoarser(thinPartsVanish, part == "Axle" ? mesh : MeshData());
    };
    add("UpperArm", "arm", Wishbone(0.12f), "SUSPENSION_ARMS");
    add("LowerArm", "arm", Wishbone(0.17f), "SUSPENSION_ARMS");
    add("Link", "arm", AlongZ({{0.024f, 0}, {0.024f, 1}}, 8), "SUSPENSION_ARMS");
    add("Spring", "coil", Coil(), "SPRINGS");
    add("Cylinder", "cylinder", AlongZ({{0.03f, 0}, {0.03f, 0.55f}, {0.015f, 0.56f}, {0.015f, 1}}, 8), "CHROME");
    add("Driveshaft", "shaft", AlongZ({{0.034f, 0}, {0.034f, 1}}, 8), "SUSPENSION");
    add("Axle", "tube", Turned(Lathe({{0.04f, -0.47f}, {0.04f, 0.47f}}, 10), {0, 0, 90}), "SUSPENSION");
    add("Differential", "housing",
        AlongZ({{0, -0.11f}, {0.08f, -0.09f}, {0.125f, -0.03f}, {0.125f, 0.04f}, {0.07f, 0.13f}, {0.04f, 0.27f}}, 12),
        "CHROME");
    add("Brake", "disc",
        Merged({Cylinder({-0.05f, 0, 0}, {-0.025f, 0, 0}, 0.145f, 12),
                Cylinder({-0.1f, -0.13f, 0}, {-0.11f, 0.13f, 0}, 0.026f, 5),
                Cylinder({-0.1f, 0, 0}, {-0.04f, 0, 0}, 0.04f, 5)}),
        "SUSPENSION");
    add("Brake", "caliper", Box({-0.045f, 0.03f, -0.12f}, {0.055f, 0.13f, 0.06f}), "BRAKE");
    return parts;
}

} // namespace bake
