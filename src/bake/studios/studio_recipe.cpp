/*
 * Builds the places where cars are shown, and the furniture for garages, out of simple shapes in
 * code. Small functions paint textures or model one piece of furniture each; the workshop places
 * those pieces along its walls, and the garage elements offer many of the same pieces singly. Much
 * of the lighting is baked into vertex colours, so surfaces that are lit this way are divided
 * finely enough to show it. Two jobs at the end write the results: one the studios with their
 * textures, the other a model for each element in the price list.
 */
#include "bake/fonts/fonts.h"
#include "bake/job.h"
#include "bake/mesh/editing.h"
#include "bake/mesh/shapes.h"
#include "bake/texture/canvas.h"
#include "bake/texture/noise.h"
#include "engine/assets/model_data.h"
#include "engine/base/json/content.h"
#include "engine/base/random.h"

namespace bake {
namespace {

constexpr float half = 11.5f; ///< of the workshop's width
constexpr float height = 7;

// Alpha is set afterwards because the light must change the colour only, not the opacity.
Color Shade(Color color, float light) {
    return (color * light).WithAlpha(1);
}

/// Darkens a mesh by a function of its places, as light falls off in a room.
MeshData Lit(MeshData mesh, const std::function<float(Vec3)>& light) {
    // Only vertices that have no colour yet become white, so a mesh tinted before keeps its tint
    // and is darkened from there. Light is taken at vertices and blended between them, so a large
    // face with corners only would lose any pattern within it.
    mesh.colors.resize(mesh.positions.size(), Vec4(1));
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        mesh.colors[i] *= Vec4(Vec3(light(mesh.positions[i])), 1);
    return mesh;
}

Image PaintBricks() {
    Canvas canvas({512, 512}, Color::Rgb(0x4a423e));
    for (int row = 0; row < 16; ++row) {
        // Odd rows are shifted by half a brick, which cuts the last one at the right edge. Column
        // -1 draws the rest of it at the left, and the remainder below gives both the same tone:
        // -1 and 5 both become 5. So the bricks match where the texture repeats.
        for (int column = -1; column < 6; ++column) {
            const float tone = Speckle({(column + 6) % 6, row});
            const Color fired = Lerp(Color::Rgb(0x7c4434), Color::Rgb(0xa8674a), tone);
            // A brick of 81 by 28 in a cell of about 85 by 32 leaves some 4 pixels of the
            // background as mortar.
            canvas.FillRect(
                Rect::At({(column + row % 2 * 0.5f) * 512 / 6 + 2, row * 32 + 2}, {81, 28}),
                [&](Vec2 at) { return Shade(fired, 0.8f + 0.35f * Noise{{24, 24}}.At(at / 512.0f)); }, 2);
        }
    }
    return canvas.ToImage();
}

Image PaintChequers() {
    Canvas canvas({256, 256});
    canvas.Fill([](Vec2 at) {
        // Two light and two dark tiles, which repeat as a chequerboard: (10, 10) gives true ==
        // true and is light, (200, 10) gives false == true and is dark.
        const Color tile = (at.x < 128) == (at.y < 128) ? Color::Rgb(0x8e8a84) : Color::Rgb(0x34343a);
        return Shade(tile, 0.92f + 0.16f * Noise().At(at / 256.0f));
    });
    return canvas.ToImage();
}

Image PaintNeon() {
    const Font script(ReadFile(FontFile("Fonts/Logo")));
    // The sign is drawn with additive blending, where black adds nothing, so the background
    // disappears and only the glow and the letters show.
    Canvas canvas({1024, 384}, colors::black);
    canvas.Fill([](Vec2 at) {
        // Dividing by half the size makes the distance 1 on an oval that touches all four edges.
        // The glow has faded out by there, so the quad's border can't be seen.
        const float fromMiddle = glm::length((at - Vec2(512, 192)) / Vec2(512, 192));
        return Shade(Color::Rgb(0xc8541c), SmoothStep(0.6f, 0, fromMiddle));
    });
    canvas.Text(script, "Curbhop", {512, 175}, {.size = 210}, Color::Rgb(0xffd98c));
    return canvas.ToImage();
}

// Furniture stands on the floor with its back at z = 0, and faces -Z.

MeshData ToolChest(Color paint) {
    // The body spans 0.1 to 1.1 in height and stands on the two feet added last. Its front is at z
    // = -0.65, and the handles are centred just before it at -0.66 so that they stick out.
    MeshData chest = Merged({Tinted(RoundedBox({0, 0.6f, -0.35f}, {1.6f, 1, 0.6f}, 0.03f), paint),
                             Tinted(Box({0, 1.12f, -0.35f}, {1.66f, 0.05f, 0.66f}), Color::Rgb(0xb88c58))});
    for (const float y : Steps(0.25f, 0.98f, 5))
        chest.Append(Tinted(Box({0, y, -0.66f}, {1.35f, 0.03f, 0.03f}), Color::Rgb(0xd8dade)));
    for (const float x : {-0.68f, 0.68f})
        chest.Append(Tinted(Box({x, 0.05f, -0.4f}, {0.08f, 0.1f, 0.4f}), Color::Rgb(0x181818)));
    return chest;
}

MeshData TireStack(int count) {
    // The outline is 0.21 high, the same as the step between tires below, so each rests on the one
    // under it. Every other tire is shifted by 0.04 to make the stack look less regular.
    const Outline section{{0.2f, 0.02f}, {0.3f, 0}, {0.34f, 0.05f}, {0.34f, 0.16f}, {0.3f, 0.21f}, {0.2f, 0.19f}};
    MeshData stack;
    for (int i = 0; i < count; ++i)
        stack.Append(Moved(Lathe(section, 16), {i % 2 * 0.04f, i * 0.21f, -0.5f}));
    return Tinted(stack, Color::Rgb(0x2a2a2c));
}

// Takes its numbers from the caller's generator, so two calls in a row fill the shelves
// differently, and the order of calls decides what each one holds.
MeshData Shelves(Random& random) {
    constexpr uint32_t tins[] = {0xc83c30, 0x3870b8, 0xe8b420, 0xe8e0d0, 0x38985c, 0x8048a8};
    MeshData frame =
        Merged({Box({-1.2f, 1.2f, -0.25f}, {0.06f, 2.4f, 0.5f}), Box({1.2f, 1.2f, -0.25f}, {0.06f, 2.4f, 0.5f})});
    // Goods are kept apart from the frame because the frame is tinted as a whole at the end, while
    // each tin has its own colour.
    MeshData goods;
    for (const float y : Steps(0.2f, 2.0f, 4)) {
        frame.Append(Box({0, y, -0.25f}, {2.4f, 0.04f, 0.5f}));
        // The smallest step, 0.24, is more than a tin's width of 0.2, so neighbours never touch.
        // The last tin starts below 1.05 and so ends before the upright's inner side at 1.17.
        for (float x = -1; x < 1.05f; x += random.Range(0.24f, 0.42f))
            goods.Append(Tinted(Cylinder({x, y, -0.3f}, {x, y + random.Range(0.16f, 0.34f), -0.3f}, 0.1f, 8),
                                Color::Rgb(random.Pick(tins))));
    }
    return Merged({Tinted(frame, Color::Rgb(0x585c64)), goods});
}

MeshData RollerDoor() {
    // The dark slab is 0.4 wider than the slats and lies behind them, so it shows as a frame at
    // both sides.
    MeshData door = Tinted(Box({0, 2, -0.04f}, {5.4f, 4, 0.08f}), Color::Rgb(0x2c2e34));
    for (const float y : Steps(0.15f, 3.7f, 14))
        door.Append(Tinted(Box({0, y, -0.1f}, {5, 0.25f, 0.06f}), Color::Rgb(0x8c9498)));
    return door;
}

MeshData Workbench() {
    MeshData bench = Tinted(RoundedBox({0, 0.92f, -0.4f}, {2.2f, 0.08f, 0.8f}, 0.02f), Color::Rgb(0xa87a4c));
    // The legs reach 0.9 and the top begins at 0.88, so they run into it without a gap.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-0.1f, -0.7f})
            bench.Append(Tinted(Box({x, 0.45f, z}, {0.08f, 0.9f, 0.08f}), Color::Rgb(0x3c4048)));
    bench.Append(Tinted(Box({0, 0.25f, -0.4f}, {2.0f, 0.04f, 0.7f}), Color::Rgb(0x585c64)));
    bench.Append(Tinted(Box({-0.6f, 1.06f, -0.45f}, {0.3f, 0.2f, 0.2f}), Color::Rgb(0x2850a0)));
    return bench;
}

MeshData OilDrum() {
    MeshData drum = Tinted(Cylinder({0, 0, -0.3f}, {0, 0.88f, -0.3f}, 0.29f, 20), Color::Rgb(0x2f7a4c));
    // The hoops have a radius of 0.3 against the drum's 0.29; at the same radius the two surfaces
    // would coincide.
    for (const float y : {0.3f, 0.6f})
        drum.Append(Tinted(Cylinder({0, y - 0.02f, -0.3f}, {0, y + 0.02f, -0.3f}, 0.3f, 20), Color::Rgb(0x24603c)));
    return drum;
}

MeshData TrafficCone() {
    const Outline cone{{0.2f, 0}, {0.2f, 0.03f}, {0.12f, 0.05f}, {0.03f, 0.7f}, {0, 0.7f}};
    MeshData mesh = Tinted(Moved(Lathe(cone, 16), {0, 0, -0.2f}), Color::Rgb(0xf06a1c));
    // The cone is about 0.077 in radius at the band's lower edge and narrows upwards, so a
    // straight band of 0.085 stays outside it all the way.
    mesh.Append(Tinted(Cylinder({0, 0.36f, -0.2f}, {0, 0.46f, -0.2f}, 0.085f, 16), colors::white));
    return mesh;
}

MeshData Crate() {
    MeshData crate = Tinted(Box({0, 0.3f, -0.3f}, Vec3(0.6f)), Color::Rgb(0xb08850));
    for (const float y : {0.05f, 0.55f})
        crate.Append(Tinted(Box({0, y, -0.3f}, {0.62f, 0.06f, 0.62f}), Color::Rgb(0x8c6a3c)));
    return crate;
}

MeshData Sofa() {
    const Color leather = Color::Rgb(0x7a2a24);
    MeshData sofa = Tinted(RoundedBox({0, 0.25f, -0.45f}, {2, 0.3f, 0.9f}, 0.08f), leather);
    sofa.Append(Tinted(RoundedBox({0, 0.62f, -0.8f}, {2, 0.7f, 0.22f}, 0.08f), leather));
    for (const float x : {-0.95f, 0.95f})
        sofa.Append(Tinted(RoundedBox({x, 0.48f, -0.45f}, {0.2f, 0.5f, 0.9f}, 0.08f), leather));
    // Each cushion is 0.86 wide, which leaves a gap of 0.04 in the middle and tucks the outer ends
    // 0.03 into the arms.
    for (const float x : {-0.45f, 0.45f})
        sofa.Append(Tinted(RoundedBox({x, 0.45f, -0.42f}, {0.86f, 0.12f, 0.76f}, 0.05f), Color::Rgb(0x8c342c)));
    return sofa;
}

MeshData PottedPalm() {
    // The last point brings the outline to the axis at the height of the rim, which closes the pot
    // with a flat top.
    MeshData palm = Tinted(Lathe({{0.22f, 0}, {0.28f, 0.45f}, {0.3f, 0.45f}, {0, 0.45f}}, 16), Color::Rgb(0xb0603c));
    palm.Append(Tinted(Cylinder({0, 0.4f, 0}, {0.04f, 1.5f, 0}, 0.05f, 8), Color::Rgb(0x6a5038)));
    const MeshData frond =
        Tinted(Placed(Ellipsoid({0, 0, 0.4f}, {0.12f, 0.02f, 0.45f}, 8), {0.04f, 1.5f, 0}, FromEuler({25, 0, 0})),
               Color::Rgb(0x3c8c3c));
    // The fronds are copies turned about the upright axis, so the palm is modelled around the
    // origin and moved back from the wall only when it is complete.
    palm.Append(Radial(frond, 7, axis::up));
    return Moved(palm, {0, 0, -0.35f});
}

/// The same wall four times round, with its own things before each. The camera starts out facing the last two.
void FurnishWalls(ModelNode& room) {
    // A fixed seed gives the same goods at every bake. All shelves here draw from this one
    // generator, so adding, removing or reordering a row changes what stands on the shelves after
    // it.
    Random random(7);
    const Color red = Color::Rgb(0xb82828);
    const auto row = [&](Color paint) {
        return Merged({Moved(ToolChest(paint), {-1, 0, 0}), Moved(ToolChest(paint), {0.75f, 0, 0}),
                       Moved(TireStack(5), {2.6f, 0, 0}), Moved(TireStack(3), {3.4f, 0, 0}),
                       Moved(Shelves(random), {-3.8f, 0, 0})});
    };
    const MeshData lounge = Merged({Sofa(), Moved(PottedPalm(), {-1.6f, 0, 0}), Moved(OilDrum(), {1.55f, 0, 0})});
    // One entry for each side, in the order in which the loop below turns the walls. Positions are
    // along the wall, from -11.5 to 11.5.
    const MeshData before[] = {
        Merged({RollerDoor(), Moved(Shelves(random), {6, 0, 0}), Moved(TireStack(6), {-5, 0, 0})}),
        Merged({row(Color::Rgb(0x2850a0)), Moved(Workbench(), {-7.5f, 0, 0})}),
        Merged({Moved(RollerDoor(), {-4, 0, 0}), Moved(row(red), {6.5f, 0, 0}), Moved(TrafficCone(), {-0.6f, 0, -0.4f}),
                Moved(TrafficCone(), {-7.3f, 0, -0.4f})}),
        Merged({Moved(row(red), {-5.5f, 0, 0}), Moved(lounge, {0.2f, 0, 0}),
                Moved(row(Color::Rgb(0x30343c)), {5.6f, 0, 0}), Moved(Crate(), {9.6f, 0, 0}),
                Moved(Crate(), {9.7f, 0.6f, -0.05f})})};
    const MeshData wall = Lit(PlanarMapped(Sheet(Steps(0.0f, height, 15), Steps(-half, half, 49),
                                                 [](float y, float x) { return Vec3(x, y, 0); }),
                                           {}, axis::right * 1.7f, axis::up * 1.7f),
                              [](Vec3 at) {
                                  // Brightness swings between 1 and 0.24 along the wall, with a
                                  // pool of light every 5.8 units: at 0, 5.8 and so on. The next
                                  // line dims it towards the floor and towards the ceiling.
                                  const float pools = 0.62f + 0.38f * std::cos(at.x * pi / 2.9f);
                                  return SmoothStep(0.4f, 1, at.y) * SmoothStep(pools, 0.12f, (at.y - 2) / 4);
                              });
    for (int side = 0; side < 4; ++side) {
        ModelNode& holder = room.AddChild("Wall");
        holder.rotation = FromEuler({0, 90.0f * side, 0});
        // Each wall is pushed out along its own forward direction by half the width. As it is also
        // twice that wide, the four meet at the corners.
        holder.position = holder.rotation * axis::forward * half;
        holder.AddPart("Bricks", wall, {.name = "Bricks", .look = Look::Matte, .texture = "Studios/Bricks"})
            .castsShadow = false;
        holder.AddPart("Things", before[side], {.name = "Things", .look = Look::Matte});
        // Sides 1 and 3 carry the sign, the latter off centre. It hangs 0.05 before the bricks so
        // that the two don't share a plane, and its 5.6 by 2.1 has the proportions of the 1024 by
        // 384 texture.
        if (side % 2 == 1)
            holder
                .AddPart("Neon", Moved(Quad({5.6f, 2.1f}), {side == 3 ? -6.3f : 0, 2.75f, -0.05f}),
                         {.name = "Neon", .look = Look::Unlit, .texture = "Studios/Neon", .blend = Blend::Additive})
                .castsShadow = false;
    }
}

ModelData Workshop() {
    ModelData model{{.name = "Garage"}};
    const auto grid = Steps(-half, half, 17);
    const MeshData floor = Sheet(grid, grid, [](float z, float x) { return Vec3(x, 0, z); });
    // Full light reaches 3 units from the middle and is at its lowest from 12 on, which includes
    // the corners.
    model.root.AddPart("Floor",
                       Lit(PlanarMapped(floor, {}, axis::right * 1.25f, axis::forward * 1.25f),
                           [](Vec3 at) { return SmoothStep(1, 0.22f, (glm::length(at) - 3) / 9); }),
                       {.name = "Floor", .texture = "Studios/Chequers", .smoothness = 0.45f});
    model.root
        .AddPart("Ceiling", Tinted(Moved(Flipped(floor), axis::up * height), Color::Rgb(0x202024)),
                 {.name = "Things", .look = Look::Matte})
        .castsShadow = false;
    FurnishWalls(model.root);
    return model;
}

/// A floor that sweeps up into a wall all round, lit only in the middle.
ModelData Cyclorama(Color tone) {
    // Runs from the top of the wall down to the centre of the floor: flat up to a radius of 12,
    // then curving up to the wall at 15. The points every 3 units on the flat part add no shape,
    // but give the light vertices to fade over.
    const Outline sweep{{15, 12}, {15, 3}, {14.6f, 1.4f}, {13.6f, 0.4f}, {12, 0}, {9, 0}, {6, 0}, {3, 0}, {0, 0}};
    ModelData model{{.name = "Studio"}};
    model.root
        .AddPart("Sweep",
                 Lit(Lathe(sweep, 64), [](Vec3 at) { return SmoothStep(1, 0.1f, (glm::length(at) - 3) / 13); }),
                 {.name = "Sweep", .look = Look::Matte, .color = tone})
        .castsShadow = false;
    return model;
}

/// A round apron within a ring of poles, with strings of pennants between them.
ModelData DealerLot() {
    constexpr float radius = 21;
    constexpr int poles = 12;
    constexpr int pennants = 16;
    constexpr uint32_t cloths[] = {0xe83830, 0xf8f0e0, 0x3080d8, 0xf8c028};
    const Vec3 top(0, 5, radius);
    const Vec3 nextTop = AngleAxis(360.0f / poles, axis::up) * top;
    // The string sags as a parabola that is zero at both poles and deepest halfway: 3.6 * 0.5 *
    // 0.5 = 0.9.
    const auto string = [&](float t) { return Lerp(top, nextTop, t) + axis::down * (3.6f * t * (1 - t)); };

    // A bay holds one pole and the string to the next; that next pole comes with the following
    // copy when the bay is repeated around the ring.
    MeshData bay = Tinted(Cylinder({0, 0, radius}, top, 0.07f, 6), colors::white);
    for (int i = 0; i < pennants; ++i) {
        const Vec3 from = string(static_cast<float>(i) / pennants);
        const Vec3 to = string(static_cast<float>(i + 1) / pennants);
        // The pennants hang in a chain, each starting where the last ended. As 16 is a multiple of
        // the four colours, their order also carries on from one bay to the next.
        bay.Append(Tinted(Fill({from, to, (from + to) / 2.0f + axis::down * 0.7f}), Color::Rgb(cloths[i % 4])));
    }
    ModelData model{{.name = "DealerLot"}};
    model.root.AddPart("Bunting", Radial(bay, poles, axis::up),
                       {.name = "Bunting", .look = Look::Matte, .doubleSided = true});
    model.root.AddPart(
        "Apron", PlanarMapped(Lathe({{radius + 1, 0}, {4.2f, 0}}, 48), {}, axis::right * 7.0f, axis::forward * 7.0f),
        {.name = "Apron", .look = Look::Matte, .texture = "City/Surfaces/Asphalt"});
    // Begins at the radius where the apron ends and has the same 48 segments, so the two meet
    // without a gap or overlap.
    model.root.AddPart("Stand",
                       PlanarMapped(Lathe({{4.2f, 0}, {0, 0}}, 48), {}, axis::right * 1.4f, axis::forward * 1.4f),
                       {.name = "Stand", .look = Look::Matte, .texture = "Studios/Chequers"});
    return model;
}

/// A thing to furnish a garage with: its id is also its address, and its back stands at z = 0.
struct GarageElement {
    std::string id;
    std::function<ModelData()> make;
};

ModelData Furniture(const std::string& id, MeshData mesh) {
    ModelData model{{.name = id}};
    model.root.AddPart("Body", std::move(mesh), {.name = "Things", .look = Look::Matte});
    return model;
}

std::vector<GarageElement> GarageElements() {
    // Wraps a function that makes a mesh into an element. Both are captured by copy, because the
    // element is used after this call's arguments are gone.
    const auto plain = [](std::string id, std::function<MeshData()> mesh) {
        return GarageElement{id, [id, mesh] { return Furniture(id, mesh()); }};
    };
    return {
        plain("Garage/tool-chest_red", [] { return ToolChest(Color::Rgb(0xb82828)); }),
        plain("Garage/tool-chest_blue", [] { return ToolChest(Color::Rgb(0x2850a0)); }),
        plain("Garage/workbench", &Workbench),
        plain("Garage/shelves",
              [] {
                  // Its own generator keeps these goods the same whatever the workshop's shelves
                  // draw.
                  Random random(11);
                  return Shelves(random);
              }),
        plain("Garage/tire-stack_low", [] { return TireStack(3); }),
        plain("Garage/tire-stack_high", [] { return TireStack(6); }),
        plain("Garage/oil-drum", &OilDrum),
        plain("Garage/traffic-cone", &TrafficCone),
        plain("Garage/crate", &Crate),
        plain("Garage/sofa", &Sofa),
        plain("Garage/potted-palm", &PottedPalm),
        {"Garage/neon-sign",
         [] {
             ModelData model{{.name = "Garage/neon-sign"}};
             model.root
                 .AddPart("Neon", Moved(Quad({2.8f, 1.05f}), {0, 2.2f, -0.05f}),
                          {.name = "Neon", .look = Look::Unlit, .texture = "Studios/Neon", .blend = Blend::Additive})
                 .castsShadow = false;
             return model;
         }},
    };
}

constexpr char elementPrices[] = "prices/BuildingElementsDB.json";

struct ElementPrice {
    std::string key;
    int money = 0;
    int gold = 0;

    void Describe(Fields& fields) {
        fields("key", key);
        fields("money", money);
        fields("gold", gold);
    }
};

/// Every element on sale, and only those, has a model.
void BakeGarageElements(Output& output) {
    const std::vector<GarageElement> elements = GarageElements();
    // The price list decides what is baked. An element without a price is passed over and never
    // built, while a price without an element stops the bake.
    for (const ElementPrice& price : ReadContent<std::vector<ElementPrice>>(elementPrices)) {
        const auto element = std::ranges::find(elements, price.key, &GarageElement::id);
        if (element == elements.end())
            throw Error("{}: \"{}\" is no garage element that the game can make", elementPrices, price.key);
        ModelData model = element->make();
        model.root.extras = Json::Members{{"id", element->id}};
        output.Add(element->id + ".glb", model.ToGlb());
    }
}

void BakeStudios(Output& output) {
    output.Add("Studios/Bricks.png", PaintBricks().ToPng());
    output.Add("Studios/Chequers.png", PaintChequers().ToPng());
    output.Add("Studios/Neon.png", PaintNeon().ToPng());
    output.Add("Studios/Garage.glb", Workshop().ToGlb());
    output.Add("Studios/Blue.glb", Cyclorama(Color::Rgb(0x4c7cc8)).ToGlb());
    output.Add("Studios/Orange.glb", Cyclorama(Color::Rgb(0xe8903c)).ToGlb());
    output.Add("Studios/Gray.glb", Cyclorama(Color::Rgb(0xb0b0b4)).ToGlb());
    output.Add("Studios/DealerLot.glb", DealerLot().ToGlb());
}

const Recipe recipe([] {
    // Each job names the file that its function reads: the font for the neon sign, and the price
    // list. Whatever else these functions come to read belongs here too.
    return std::vector<Job>{{"studios", {FontFile("Fonts/Logo")}, &BakeStudios},
                            {"garage elements", {ContentFolder() / elementPrices}, &BakeGarageElements}};
});

} // namespace

} // namespace bake
