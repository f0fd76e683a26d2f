/*
 * Builds fine and coarse meshes for two palms and a tree, and paints the one picture that they all
 * share. The mesh builders start from texture coordinates between 0 and 1, which are then squeezed
 * into one rectangle of the picture. Those rectangles and the places where the painting code draws
 * must be changed together. Texture coordinates count upwards from the bottom of the picture,
 * while the canvas counts down from its top.
 */
#include "bake/city/plants.h"

#include "bake/mesh/editing.h"
#include "bake/mesh/shapes.h"
#include "bake/texture/canvas.h"
#include "bake/texture/noise.h"
#include "engine/base/random.h"

namespace bake {
namespace {

// The parts of the picture.
constexpr Rect frondPicture{{0, 0}, {0.375f, 1}};
// The bark is painted from 0.38 to 0.5, so about 15 pixels on both sides keep filtering from
// mixing in the neighbouring parts.
constexpr Rect barkPicture{{0.41f, 0}, {0.47f, 1}};
// The lower right quarter as painted: the clump around (0.75, 0.75) on the canvas is at (0.75,
// 0.25) here.
constexpr Rect leavesPicture{{0.5f, 0}, {1, 0.5f}};
// Lies inside the opaque upper right quarter of the canvas, so the solid crown gets no holes.
constexpr Rect densePicture{{0.55f, 0.55f}, {0.95f, 0.95f}};

// Expects coordinates from 0 to 1. A u of 0.5 on the bark becomes 0.41 + 0.5 * 0.06 = 0.44.
MeshData Showing(MeshData mesh, const Rect& picture) {
    for (Vec2& uv : mesh.uvs)
        uv = picture.min + uv * picture.Size();
    return mesh;
}

MeshData Trunk(float height, float radius, float lean, int sides, int pieces) {
    std::vector<Polyline> rings;
    for (const float t : Steps(0, 1, pieces)) {
        Polyline& ring = rings.emplace_back();
        for (const float angle : Steps(360, 0, sides)) {
            // The foot flares to 1.45 times the radius; above it the trunk narrows to 0.75 at the
            // top.
            const Vec2 around = OnCircle(angle, radius * (t == 0 ? 1.45f : 1 - 0.25f * t));
            // The foot starts 0.3 below the origin, which hides it in uneven ground. At t = 1 the
            // centre is at (lean, height), where the palm attaches its fronds.
            ring.push_back({around.x + lean * t * t, height * t - 0.3f * (1 - t), around.y});
        }
    }
    return Showing(Loft(rings, {.crease = 180}), barkPicture);
}

/// Leaves the crown `rise` degrees above the level, and droops. A coarse one is flat instead of folded.
MeshData Frond(float length, float rise, int pieces, bool folded) {
    constexpr float droop = 75;
    const float halfWidth = length * 0.24f;
    std::vector<Polyline> rows;
    Vec3 spine;
    for (const float t : Steps(0, 1, pieces)) {
        const Vec3 edge(halfWidth, folded ? -halfWidth * 0.55f : 0, 0);
        rows.push_back({spine + edge, spine, spine + edge * Vec3(-1, 1, 1)});
        // With no fold the spine lies on the line between the two edges, so dropping it leaves the
        // shape unchanged.
        if (!folded)
            rows.back().erase(rows.back().begin() + 1);
        // The slope is taken at the middle of a piece: with a rise of 80 and 3 pieces, the first
        // climbs at 80 - 75 / 6 = 67.5 degrees.
        const Vec2 way = OnCircle(rise - droop * (t + 0.5f / pieces), length / pieces);
        spine += Vec3(0, way.y, way.x);
    }
    return Showing(Loft(rows, {.crease = 180}), frondPicture);
}

MeshData Palm(float height, float frondLength, bool fine) {
    constexpr float goldenAngle = 137.5f;
    const float lean = height * 0.06f;
    const int fronds = fine ? 16 : 7;
    MeshData palm = fine ? Trunk(height, 0.2f, lean, 6, 4) : Trunk(height, 0.22f, lean, 3, 1);
    for (int i = 0; i < fronds; ++i) {
        // Runs from 0 for the youngest frond, which stands at 80 degrees, to 1 for the oldest,
        // which starts 5 below the level. Squaring it for the tint keeps the yellow to the old
        // ones: at 0.5 a frond is a quarter of the way there.
        const float age = static_cast<float>(i) / static_cast<float>(fronds - 1);
        const MeshData frond = Frond(frondLength, Lerp(80, -5, age), fine ? 3 : 2, fine);
        palm.Append(Tinted(frond, Lerp(colors::white, Color::Rgb(0xc8b478), age * age)),
                    Compose({lean, height, 0}, FromEuler({0, i * goldenAngle, 0})));
    }
    return palm;
}

/// A solid crown, with clumps of leaves standing out of it to break its outline.
MeshData Tree(bool fine) {
    const Vec3 middle(0, 5, 0);
    const Vec3 radii(2.9f, 2.1f, 2.9f);
    Outline profile;
    // The fine crown stays at 0.85 of the radii so that clumps can stand out of it. The coarse one
    // has no clumps and fills the outline itself at 1.15.
    for (const Vec2 point : Arc(fine ? 0.85f : 1.15f, -90, 90, fine ? 4 : 3))
        profile.push_back({point.x * radii.x, point.y * radii.y});
    MeshData crown = Showing(Moved(Lathe(profile, fine ? 7 : 5, 180), middle), densePicture);

    Random random(5);
    for (int i = 0; i < (fine ? 26 : 0); ++i) {
        // Taking the arcsine of evenly spaced heights spreads the clumps evenly over the sphere
        // instead of crowding them at a pole. The divisor is the number of clumps less one.
        const Quat outward = FromEuler({Degrees(std::asin(Lerp(-0.98f, 0.6f, i / 25.0f))), i * 137.5f, 0});
        const Quat tilt =
            FromEuler({random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f), random.Range(0.0f, 360.0f)});
        crown.Append(Showing(Quad(Vec2(3)), leavesPicture),
                     Compose(middle + outward * axis::back * radii * Vec3(0.85f, -0.85f, 0.85f), outward * tilt));
    }
    // The normals are replaced by directions out from the middle, tilted up, so that flat clumps
    // are lit as one round crown. The colour darkens the underside: a level normal gives Lerp(0.4,
    // 1, 0.5) = 0.7. The trunk is merged afterwards and so keeps its own shading.
    crown.colors.clear();
    for (size_t i = 0; i < crown.positions.size(); ++i) {
        crown.normals[i] = Normalized(crown.positions[i] - middle + axis::up);
        crown.colors.push_back(Vec4(Vec3(Lerp(0.4f, 1, crown.normals[i].y * 0.6f + 0.5f)), 1));
    }
    return Merged({crown, Trunk(3.8f, 0.24f, 0, fine ? 5 : 3, 1)});
}

ModelNode Plant(const std::string& name, MeshData fine, MeshData coarse, float visibleTo) {
    ModelNode plant{.name = name,
                    .mesh = std::make_shared<MeshData>(std::move(fine)),
                    .material = {.name = "Plants",
                                 .look = Look::Matte,
                                 .texture = "City/Surfaces/Plants",
                                 .blend = Blend::Cutout,
                                 .doubleSided = true}};
    plant.AddCoarser(70, std::move(coarse));
    // This entry has no mesh, so it ends the drawing; it follows the coarse mesh because the
    // distances ascend.
    plant.coarser.push_back({visibleTo});
    return plant;
}

} // namespace

std::map<std::string, ModelNode> MakePlants() {
    return {{"Palm", Plant("Palm", Palm(13, 3.6f, true), Palm(13, 3.8f, false), 260)},
            {"ShortPalm", Plant("ShortPalm", Palm(6.5f, 3.3f, true), Palm(6.5f, 3.4f, false), 170)},
            {"Tree", Plant("Tree", Tree(true), Tree(false), 260)}};
}

Image PaintPlants() {
    constexpr float size = 512;
    constexpr Color dark = Color::Rgb(0x3c6c2c);
    constexpr Color light = Color::Rgb(0x8cb044);
    // Clear pixels are green too, or coarser levels of the picture would give every leaf a dark rim.
    Canvas canvas(IVec2(size), Lerp(dark, light, 0.5f).WithAlpha(0.01f));
    Random random(3);
    const auto leafColor = [&] { return Lerp(dark, light, random.Value()); };

    const float spine = frondPicture.Center().x * size;
    for (float y = size - 50; y > 40; y -= 11) {
        // The leaflets are longest near the middle, where the sine is 1: the spine is at x = 96,
        // so they reach 90 and stay inside the 192 pixels of the frond's part.
        const float reach = (spine - 6) * std::sqrt(std::sin(pi * (y + 10) / (size + 20)));
        for (const float side : {-1.0f, 1.0f})
            canvas.FillOutline({{spine, y + 9},
                                {spine + side * reach * 0.6f, y - 10},
                                {spine + side * reach, y - 40},
                                {spine + side * reach * 0.5f, y - 19},
                                {spine, y - 6}},
                               leafColor());
    }
    canvas.Stroke({{spine, size}, {spine, 20}}, 6, Color::Rgb(0xa8b058));

    canvas.FillRect({{size * 0.38f, 0}, {size * 0.5f, size}}, [](Vec2 at) {
        return Lerp(Color::Rgb(0x7c6448), Color::Rgb(0xb09878),
                    0.6f * Repeat(at.y / 11, 1) + 0.4f * Speckle(IVec2(at / 3.0f)));
    });

    // Scaling the colour also scales its alpha to 0.8, and the added 0.2 makes it opaque again.
    canvas.FillRect({{size / 2, 0}, {size, size / 2}}, dark * 0.8f + Color(0, 0, 0, 0.2f));
    for (int i = 0; i < 2600; ++i)
        canvas.FillCircle(Vec2(random.Range(0.52f, 0.98f), random.Range(0.02f, 0.48f)) * size, random.Range(2.0f, 4.5f),
                          leafColor());
    // An exponent of 0.5 would spread the leaves evenly; 0.65 gathers them towards the middle. The
    // farthest end at 112 + 7 + 4.5 = 123.5 pixels, within the 128 to the edge of their quarter.
    for (int i = 0; i < 420; ++i) {
        const Vec2 at =
            Vec2(0.75f * size) + OnCircle(random.Range(0.0f, 360.0f), 112 * std::pow(random.Value(), 0.65f));
        canvas.Stroke({at, at + OnCircle(random.Range(0.0f, 360.0f), 7)}, 9, leafColor());
    }
    return canvas.ToImage();
}

} // namespace bake
