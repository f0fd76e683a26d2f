#include "bake/cars/parts/wheels.h"

#include "bake/cars/shape/car_shape.h"

// Profiles are (radius, x), from the back of the wheel over its edge and in across its face.
namespace bake {
namespace {

constexpr float rimRadius = 0.217f;
constexpr int nearSides = 32;
constexpr int farSides = 14;
constexpr float farDistance = 16;

MeshData Turn(const Outline& profile, int sides, float crease = 55) {
    return Turned(Lathe(profile, sides, crease), {0, 0, -90});
}

Vec3 OnWheel(float degrees, float radius, float x) {
    return {x, OnCircle(degrees, radius)};
}

MeshData Barrel() {
    return Turn({{rimRadius + 0.003f, 0.07f},
                 {rimRadius, 0.087f},
                 {0.206f, 0.085f},
                 {0.196f, 0.06f},
                 {0.19f, 0.01f},
                 {0.17f, -0.01f},
                 {0.17f, -0.06f},
                 {rimRadius + 0.003f, -0.075f}},
                nearSides);
}

MeshData WireSpokes(const RimDesign& design) {
    MeshData spokes;
    for (int i = 0; i < design.spokes; ++i) {
        const float angle = 360.0f * i / design.spokes;
        const bool inFront = design.lacing > 0 ? i % 4 < 2 : i % 2 == 0;
        const Vec3 hub = OnWheel(angle + (i % 2 == 0 ? design.lacing : -design.lacing), inFront ? 0.045f : 0.06f,
                                 inFront ? 0.066f : 0.034f);
        const Vec3 edge = OnWheel(angle, 0.192f, inFront ? 0.022f : 0.008f);
        const Outline section{{0.003f, 0}, {0, 0.003f}, {-0.003f, 0}};
        spokes.Append(Sweep(section, {hub, edge}, {.up = axis::right, .section = Ends::Open, .crease = 100}));
    }
    return spokes;
}

MeshData KnockOff(int wings) {
    MeshData nut = Turn({{0.044f, 0.06f}, {0.046f, 0.085f}, {0.036f, 0.102f}, {0.018f, 0.114f}, {0, 0.118f}}, 12);
    const auto taper = [](float along) { return Vec2(Lerp(1, 0.5f, along)); };
    const MeshData wing =
        Sweep(Ellipse({0.02f, 0.012f}, 6), {{0.086f, 0.03f, 0}, {0.092f, 0.07f, 0}, {0.108f, 0.1f, 0}},
              {.up = axis::right, .size = taper, .crease = 75});
    nut.Append(Radial(wing, wings, axis::right));
    return nut;
}

/// The rim's face, and its part in the other colour.
std::pair<MeshData, MeshData> Face(const RimDesign& design) {
    switch (design.style) {
    case RimStyle::Wire: {
        const MeshData dish = Turn({{0.172f, -0.012f}, {0.075f, 0.0f}, {0.06f, 0.035f}, {0.046f, 0.07f}}, 16);
        return {WireSpokes(design), Merged({KnockOff(design.wings), dish})};
    }
    case RimStyle::Mag: {
        const auto taper = [](float along) { return Vec2(Lerp(1, 0.62f, along), 1); };
        const MeshData spoke =
            Sweep(Ellipse({0.036f, 0.016f}, 8), {{0.05f, 0.03f, 0}, {0.046f, 0.11f, 0}, {0.012f, 0.195f, 0}},
                  {.up = axis::right, .size = taper, .crease = 80});
        return {Radial(spoke, design.spokes, axis::right),
                Turn({{0.066f, 0}, {0.062f, 0.06f}, {0.036f, 0.07f}, {0.03f, 0.1f}, {0, 0.108f}}, 14)};
    }
    case RimStyle::Hubcap:
        return {Turn({{0.135f, 0.03f}, {0.132f, 0.052f}, {0.11f, 0.076f}, {0.06f, 0.098f}, {0, 0.104f}}, nearSides),
                Turn({{0.194f, 0.03f}, {0.165f, 0.025f}, {0.15f, 0.042f}, {0.13f, 0.042f}}, nearSides)};
    case RimStyle::Slotted: {
        const MeshData vane =
            Moved(Turned(RoundedBox({}, {0.034f, 0.125f, 0.012f}, 0.005f, 1), {0, 0, 10}), {0.046f, 0.132f, 0});
        return {Radial(vane, design.spokes, axis::right),
                Turn({{0.192f, 0.018f}, {0.082f, 0.04f}, {0.078f, 0.076f}, {0.05f, 0.088f}, {0, 0.092f}}, 20)};
    }
    case RimStyle::Bare: break;
    }
    return {Turn({{0.05f, -0.03f}, {0.05f, 0.02f}, {0, 0.026f}}, 12), {}};
}

} // namespace

void RimDesign::Describe(Fields& fields) {
    fields.Required("style", style);
    fields("spokes", spokes);
    fields("lacing", lacing);
    fields("wings", wings);
}

ModelData MakeRim(const RimDesign& design, const Palette& palette) {
    ModelData model{{.name = "rim"}};
    ModelNode& rotator = model.root.AddChild("rimModelRotator");
    model.root.AddChild("spinnerRotator");

    const auto [face, centre] = Face(design);
    ModelNode& rim = palette.AddPainted(rotator, "rimMesh", Merged({Barrel(), face}), "RIMS");
    rim.castsShadow = false;
    if (centre.IsEmpty())
        return model;

    // From afar spokes would only shimmer, so a cone stands in for them.
    rim.AddCoarser(farDistance, Turn({{rimRadius + 0.004f, 0.085f}, {0.185f, 0.02f}, {0, 0.07f}}, farSides));
    ModelNode& alternate = palette.AddPainted(rotator, "rimAltMesh", centre, "RIMS_ALT");
    alternate.castsShadow = false;
    alternate.AddCoarser(farDistance, Turn({{0.065f, 0.045f}, {0, 0.11f}}, 8));
    return model;
}

ModelData MakeTire(const TireDesign& design, const Palette& palette) {
    const Curve wall = Curve::Smooth({{rimRadius, 0.074f}, {0.258f, 0.0875f}, {0.295f, 0.078f}});
    const auto onWall = [&](float radius, float lift = 0) { return Vec2(radius, wall.Evaluate(radius) + lift); };
    const Outline profile{{rimRadius, -0.074f}, {0.265f, -0.0875f}, {tireRadius, -0.06f}, {tireRadius, 0.055f},
                          onWall(0.293f),       onWall(0.258f),     onWall(rimRadius)};

    ModelData model{{.name = "tire"}};
    const MaterialData rubber{.name = "rubber", .color = Color::Rgb(0x202022), .smoothness = 0.35f};
    model.root.AddPart("tireMesh", Turn(profile, nearSides, 70), rubber)
        .AddCoarser(
            farDistance,
            Turn({{0, -0.08f}, {tireRadius, -0.075f}, {tireRadius, 0.07f}, onWall(0.27f), onWall(rimRadius - 0.01f)},
                 farSides, 70));

    const float inner = design.whitewall.x;
    const float outer = design.whitewall.y;
    if (outer > inner) {
        const Outline band{onWall(outer, 0.002f), onWall((inner + outer) / 2, 0.002f), onWall(inner, 0.002f)};
        ModelNode& whitewall =
            palette.AddPainted(model.root, "tireMeshForPaint", Turn(band, nearSides), "TIRE_WHITE_WALL");
        whitewall.castsShadow = false;
        whitewall.AddCoarser(farDistance, Turn({onWall(outer, 0.004f), onWall(inner, 0.004f)}, farSides));
    }
    return model;
}

MeshData MakeDistantWheel() {
    constexpr int sides = 12;
    return Merged({Tinted(Turn({{tireRadius, -0.08f}, {tireRadius, 0.075f}, {0.255f, 0.088f}}, sides), tints::rubber),
                   Tinted(Turn({{0.255f, 0.088f}, {0.205f, 0.08f}}, sides), Color::Rgb(0xf0ece2)),
                   Tinted(Turn({{0.205f, 0.08f}, {0, 0.07f}}, sides), Color::Rgb(0x74787e)),
                   Tinted(Turn({{0.09f, 0.08f}, {0, 0.12f}}, sides / 2), Color::Rgb(0xf0d890))});
}

} // namespace bake
