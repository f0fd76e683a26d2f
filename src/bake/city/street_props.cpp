/*
 * Models the street props and writes each to a file of its own. A table pairs the file names with
 * builder functions, and a builder fills the empty root of a fresh model with parts. Painted parts
 * share one untextured material and carry their colours in their vertices, while lamp glass and
 * the poster get materials of their own. Fronts look along negative z, the side of the street when
 * a prop is placed without a turn.
 */
#include "bake/job.h"
#include "bake/mesh/editing.h"
#include "bake/mesh/shapes.h"
#include "engine/assets/model_data.h"

namespace bake {
namespace {

constexpr Color iron = Color::Rgb(0x3c4c48);
constexpr Color steel = Color::Rgb(0x8c9094);

/// Gives it its painted part, drawn up to `visibleTo` metres away.
ModelNode& AddBody(ModelNode& prop, MeshData mesh, float visibleTo, const std::string& name = "body") {
    // The mesh must be tinted already, since the material brings no colour. The returned part lets
    // a caller move it or replace its distances.
    ModelNode& body = prop.AddPart(name, std::move(mesh), {.name = "Props", .look = Look::Matte});
    body.coarser.push_back({visibleTo});
    return body;
}

void AddLampGlass(ModelNode& prop, const std::string& name, MeshData mesh, Color color, bool onlyAtNight,
                  float visibleTo) {
    const MaterialData glass{.name = name,
                             .look = Look::Matte,
                             .color = color,
                             .emission = color,
                             .emissionStrength = 4,
                             .emitsOnlyAtNight = onlyAtNight};
    ModelNode& part = prop.AddPart(name, std::move(mesh), glass);
    part.castsShadow = false;
    part.coarser.push_back({visibleTo});
}

void LampPost(ModelNode& prop) {
    const Polyline arm = RoundCorners(Polyline{{0, 0, 0}, {0, 7.6f, 0}, {0, 7.9f, -2.2f}}, 1, 3);
    // The head spans z -2.95 to -2.05 and so encloses the end of the arm at -2.2.
    const MeshData head = Box({0, 7.9f, -2.5f}, {0.36f, 0.14f, 0.9f});
    const MeshData foot = Lathe({{0.2f, 0}, {0.17f, 0.9f}, {0.08f, 1.1f}}, 6);
    ModelNode& body = AddBody(prop, Tinted(Merged({Tube(arm, 0.075f, 5), head, foot}), iron), 50);
    // AddBody has already set the body to vanish at 50. That entry must go, because here a coarser
    // mesh takes over at 50 and the end comes at 170, together with the glass.
    body.coarser.clear();
    body.AddCoarser(50, Tinted(Tube({{0, 0, 0}, {0, 7.5f, 0}, {0, 7.9f, -2.8f}}, 0.1f, 3), iron));
    body.coarser.push_back({170});
    // The glass spans heights 7.69 to 7.85 and the head starts at 7.83, so it sinks in slightly
    // and shows below.
    AddLampGlass(prop, "lamp", Box({0, 7.77f, -2.55f}, {0.32f, 0.16f, 0.7f}), Color::Rgb(0xffe4b4), true, 170);
}

void Hydrant(ModelNode& prop) {
    // Pairs of radius and height from the ground up; the last radius of 0 closes the top.
    const Outline barrel{{0.17f, 0},     {0.17f, 0.06f}, {0.115f, 0.08f}, {0.115f, 0.55f},
                         {0.15f, 0.58f}, {0.1f, 0.72f},  {0, 0.8f}};
    AddBody(prop,
            Tinted(Merged({Lathe(barrel, 8), Cylinder({-0.2f, 0.44f, 0}, {0.2f, 0.44f, 0}, 0.06f, 6)}),
                   Color::Rgb(0xe8b420)),
            70);
}

void Bin(ModelNode& prop) {
    const Outline can{{0, 0}, {0.25f, 0}, {0.3f, 0.82f}, {0.33f, 0.84f}, {0.3f, 0.92f}, {0, 1}};
    AddBody(prop, Tinted(Lathe(can, 8), Color::Rgb(0x2e6048)), 70);
}

void CardboardBox(ModelNode& prop) {
    // The tape stands out 2 mm above the box and at its front and back, or the surfaces would
    // flicker in the same plane.
    const MeshData tape = Tinted(Box({0, 0.301f, 0}, {0.1f, 0.602f, 0.604f}), Color::Rgb(0xe0c898));
    AddBody(prop, Merged({Tinted(Box({0, 0.3f, 0}, {0.75f, 0.6f, 0.6f}), Color::Rgb(0xb88c58)), tape}), 70);
}

/// A length of picket fence around x = 0, whose two sides lie a little apart so that its pieces have a thickness.
MeshData Pickets(int count) {
    constexpr float pitch = 0.267f;
    const float width = pitch * static_cast<float>(count);
    MeshData front =
        Merged({Moved(Quad({width, 0.08f}), {0, 0.3f, 0.04f}), Moved(Quad({width, 0.08f}), {0, 0.7f, 0.04f})});
    // The outer pickets lie half a pitch inside the ends, so lengths set side by side keep the
    // spacing.
    for (const float x : Steps((pitch - width) / 2, (width - pitch) / 2, count))
        front.Append(
            Fill({{x - 0.06f, 0, 0}, {x - 0.06f, 0.88f, 0}, {x, 1, 0}, {x + 0.06f, 0.88f, 0}, {x + 0.06f, 0, 0}}));
    return Tinted(Merged({front, Flipped(front)}), Color::Rgb(0xf8f2e6));
}

void Fence(ModelNode& prop) {
    AddBody(prop, Pickets(9), 70, "static");
    // Three lengths of 0.801 stand where the long one of 2.403 does. They are moved by their
    // nodes, so each mesh stays centred on its own origin.
    for (const float x : {-0.81f, 0.0f, 0.81f})
        AddBody(prop, Pickets(3), 70, "dynamic").position.x = x;
}

void TrafficLight(ModelNode& prop) {
    constexpr Vec3 head(-4.2f, 5.3f, 0);
    const MeshData mast = Tube(RoundCorners(Polyline{{0, 0, 0}, {0, 5.7f, 0}, {head.x, 6, 0}}, 0.8f, 2), 0.08f, 4);
    AddBody(prop, Merged({Tinted(mast, steel), Tinted(Box(head, {0.5f, 1.4f, 0.3f}), Color::Rgb(0x28282c))}), 120);
    const std::pair<const char*, uint32_t> lamps[] = {{"red", 0xff2818}, {"orange", 0xffa010}, {"green", 0x20f078}};
    // The lamps go down from the top in steps of 0.42: red above the middle of the head, orange on
    // it and green below.
    for (float height = 0.42f; const auto& [name, color] : lamps) {
        Polyline lens;
        for (const Vec2 point : Circle(0.17f, 8))
            lens.push_back(head + Vec3(-point.x, point.y + height, -0.16f));
        AddLampGlass(prop, name, Fill(lens), Color::Rgb(color), false, 120);
        height -= 0.42f;
    }
}

void Billboard(ModelNode& prop) {
    constexpr Vec2 size(12, 4.5f);
    constexpr Vec3 middle(0, 9, 0);
    // The panel's lower edge is at 9 - 2.45 = 6.55, so the post, 7 high, runs into it without a
    // gap.
    AddBody(prop, Tinted(Merged({Cylinder({}, {0, 7, 0}, 0.35f, 6), Box(middle, Vec3(size + 0.4f, 0.5f))}), iron), 400);
    // The panel is 0.25 deep on either side of its middle, so at 0.3 the poster clears it by 0.05.
    MeshData face = Moved(Quad(size), middle + axis::back * 0.3f);
    for (Vec2& uv : face.uvs)
        uv.y /= 4; // one of the posters
    prop.AddPart("face", face, {.name = "Poster", .look = Look::Unlit, .texture = "City/Posters"})
        .coarser.push_back({400});
}

void BakeProps(Output& output) {
    const std::pair<const char*, void (*)(ModelNode&)> props[] = {
        {"LampPost", &LampPost},  {"Hydrant", &Hydrant}, {"Bin", &Bin},
        {"Box", &CardboardBox},   {"Fence", &Fence},     {"TrafficLight", &TrafficLight},
        {"Billboard", &Billboard}};
    for (const auto& [name, build] : props) {
        ModelData model{{.name = name}};
        build(model.root);
        output.Add(fmt::format("City/Props/{}.glb", name), model.ToGlb());
    }
}

const Recipe recipe([] { return std::vector<Job>{{"city props", {}, &BakeProps}}; });

} // namespace

} // namespace bake
