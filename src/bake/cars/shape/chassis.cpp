/*
 * Models the underside of a car around one side-view line. Floor lofts FloorLine across the car,
 * FloorHeight interpolates it for other callers, and the frame, the exhaust and the tank take
 * heights from one or the other. The floor, the frame and the pipes are built for the right side
 * only and mirrored by AddPair, while the engine and the tank span the middle and are added once.
 */
#include "bake/cars/shape/chassis.h"

namespace bake {
namespace {

constexpr float wellHeight = 0.665f;
constexpr float railX = 0.45f;
constexpr Color frameColor = Color::Rgb(0x242428);
constexpr Color engineColor = Color::Rgb(0x963414);

/// As (z, y), from the tail.
Outline FloorLine(const CarShape& shape) {
    const float axle = shape.wheelbase / 2;
    const auto low = [&](float z) { return Vec2(z, shape.body.sill.Evaluate(z) + 0.06f); };
    // Both values mark the rear edge of a wheel well. The arch's half length and sweep, plus 0.04,
    // keep the low floor clear of the opening.
    const float rearWell = -axle - shape.body.rearArch.halfLength - shape.body.rearArch.sweep - 0.04f;
    const float frontWell = axle - shape.body.frontArch.halfLength - shape.body.frontArch.sweep - 0.04f;
    // A rounded end recedes toward its corners, so the floor stops 0.03 short of the nearest face
    // found between x = 0 and 0.9. With that face at 2.4 the tail end of the floor lies at z =
    // -2.37.
    const auto end = [&](const EndShape& at) {
        const float y = low(at.z).y;
        float nearest = infinity;
        for (const float x : Steps(0, 0.9f, 6))
            nearest = std::min(nearest, std::abs(Skin::FaceZ(at, {x, y})));
        return Vec2(at.Direction() * (nearest - 0.03f), y);
    };
    // The body may be too low here for the full well: a shoulder of 0.68 brings the floor down to
    // 0.64.
    const float overFront = std::min(wellHeight, shape.body.shoulder.Evaluate(axle + 0.3f) - 0.04f);
    // Frame picks points by position (first, second and last), so inserting one near the tail
    // shifts its rails. The order from tail to nose also matters to FloorHeight, which reads z as
    // the curve's running value.
    return {
        end(shape.tail), low(rearWell),  {-axle - 0.34f, wellHeight}, {-axle + 0.3f, wellHeight}, low(-axle + 0.46f),
        low(0),          low(frontWell), {axle - 0.34f, overFront},   {axle + 0.34f, overFront},  low(axle + 0.48f),
        end(shape.nose)};
}

MeshData Floor(const Skin& skin) {
    constexpr float tunnelHeight = 0.37f;
    const CarShape& shape = skin.shape;
    std::vector<Polyline> rows;
    for (const Vec2 zy : Subdivided(FloorLine(shape), 0.22f)) {
        const std::optional<RayTarget::Hit> side = skin.TryProject(View::Side, zy);
        // The floor ends just inside the body's side. Where the ray misses the skin, a half width
        // of 0.8 is used.
        const float edge = side ? side->point.x - 0.015f : 0.8f;
        // Taking the larger height keeps the tunnel from dipping below a raised floor: over a well
        // at 0.665 it vanishes, while a floor at 0.25 gets a tunnel up to 0.37.
        const float tunnel = std::abs(zy.x) < shape.wheelbase / 2 ? std::max(zy.y, tunnelHeight) : zy.y;
        rows.push_back({{0, tunnel, zy.x},
                        {0.08f, tunnel, zy.x},
                        {0.15f, zy.y, zy.x},
                        {0.3f, zy.y, zy.x},
                        {0.62f, zy.y, zy.x},
                        {edge, zy.y, zy.x}});
    }
    return Loft(rows, {.crease = 30});
}

MeshData Frame(const CarShape& shape) {
    const float axle = shape.wheelbase / 2;
    const Outline floor = FloorLine(shape);
    const float low = FloorHeight(shape, 0) - 0.04f;
    // The rail climbs to a fixed 0.52 over the rear axle, runs just under the floor between the
    // axles and moves inward to pass the front axle at 0.36.
    const Polyline rail{{railX, floor.front().y - 0.02f, floor.front().x},
                        {railX, floor[1].y - 0.03f, floor[1].x + 0.06f},
                        {railX, 0.52f, -axle - 0.22f},
                        {railX, 0.52f, -axle + 0.2f},
                        {railX + 0.02f, low, -axle + 0.5f},
                        {railX + 0.1f, low, -0.5f},
                        {railX + 0.1f, low, axle - 0.85f},
                        {0.36f, low + 0.04f, axle - 0.5f},
                        {0.33f, 0.36f, axle - 0.2f},
                        {0.33f, 0.36f, axle + 0.25f},
                        {0.38f, floor.back().y - 0.02f, axle + 0.44f},
                        {0.4f, floor.back().y - 0.02f, floor.back().x - 0.08f}};
    MeshData frame = Sweep(Rectangle({0.08f, 0.08f}), RoundCorners(rail, 0.12f, 2));
    // The crossmembers start at x = 0, because the mirrored copy of the frame supplies their other
    // half.
    frame.Append(Box({{0, low - 0.03f, 0.25f}, {railX + 0.1f, low + 0.02f, 0.35f}}));
    frame.Append(Box({{0, low - 0.04f, -axle + 0.68f}, {railX + 0.06f, low + 0.02f, -axle + 0.78f}}));
    frame.Append(Box({{0, 0.5f, -axle - 0.08f}, {railX + 0.08f, 0.56f, -axle + 0.08f}}));
    // The cradle that carries the front arms and springs.
    const Outline cradle{{0, 0.08f},     {0.26f, 0.08f}, {0.37f, 0.38f}, {0.52f, 0.43f},
                         {0.52f, 0.48f}, {0.3f, 0.46f},  {0.2f, 0.16f},  {0, 0.16f}};
    frame.Append(Moved(Extrude(cradle, 0.26f), {0, 0, axle - 0.13f}));
    return frame;
}

void AddEngine(const CarShape& shape, Surfaces& chassis) {
    const float axle = shape.wheelbase / 2;
    const Outline block{{-0.13f, 0.24f}, {0.13f, 0.24f}, {0.3f, 0.56f}, {0.2f, 0.63f}, {-0.2f, 0.63f}, {-0.3f, 0.56f}};
    chassis.Add(Finish::Dull, Tinted(Moved(Extrude(block, 0.62f, 0.015f), {0, 0, axle - 0.36f}), engineColor));
    chassis.Add(Finish::Chrome, RoundedBox({0, 0.19f, axle - 0.3f}, {0.26f, 0.18f, 0.3f}, 0.04f));
    const Outline gearbox{{0, -0.95f}, {0.05f, -0.95f}, {0.07f, -0.55f}, {0.11f, -0.3f}, {0.16f, 0}};
    // Lathe turns the profile about y, and the 84 degrees about x lay it back: the thin end comes
    // to lie about 0.94 behind the wide one and 0.1 below it.
    chassis.Add(Finish::Aluminum, Moved(Turned(Lathe(gearbox, 10), {84, 0, 0}), {0, 0.27f, axle - 0.45f}));
}

void AddExhaust(const CarShape& shape, Surfaces& chassis) {
    const float axle = shape.wheelbase / 2;
    const float low = FloorHeight(shape, 0) - 0.045f;
    const Vec3 end = TailpipeEnd(shape);
    const Vec2 tail(end.z, end.y);
    const Polyline pipe{{0.24f, 0.45f, axle - 0.25f},
                        {0.26f, low, axle - 0.6f},
                        {0.28f, low, -axle + 0.5f},
                        {0.3f, 0.47f, -axle + 0.2f},
                        {0.3f, 0.47f, -axle - 0.2f},
                        {0.36f, tail.y, -axle - 0.45f},
                        {0.6f, tail.y - 0.02f, tail.x + 0.3f},
                        end};
    chassis.AddPair(Finish::Chrome, Tube(RoundCorners(pipe, 0.1f, 2), 0.026f, 8));
    // A dark disc just behind the pipe's end, narrower than the tube, makes the pipe look hollow.
    chassis.AddPair(Finish::Dull,
                    Tinted(Cylinder(pipe.back(), pipe.back() + axis::back * 0.002f, 0.021f, 8), tints::gap));
    chassis.AddPair(Finish::Aluminum, RoundedBox({0.28f, low, -0.3f}, {0.17f, 0.085f, 0.55f}, 0.04f));

    // Halfway between the tail pipe's end and the back of the rear well: with the axle at 1.4 and
    // the pipe ending at -2.4, the tank sits at -2.075.
    const float tankZ = (tail.x - axle - 0.35f) / 2;
    chassis.Add(Finish::Aluminum, RoundedBox({0, FloorHeight(shape, tankZ), tankZ}, {0.62f, 0.16f, 0.42f}, 0.05f));
}

} // namespace

Vec3 TailpipeEnd(const CarShape& shape) {
    // The floor stops 0.03 inside the nearest point of the tail, so going 0.05 further back leaves
    // the pipe 0.02 beyond that point.
    const Vec2 tail = FloorLine(shape).front() - Vec2(0.05f, 0.075f);
    return {0.6f, tail.y, tail.x};
}

float FloorHeight(const CarShape& shape, float z) {
    // Each call builds the whole line anew, which is worth knowing before sampling many heights.
    return Curve::Linear(FloorLine(shape)).Evaluate(z);
}

Surfaces MakeChassis(const Skin& skin) {
    Surfaces chassis;
    MeshData floor = Floor(skin);
    // A region is negative inside, so this keeps the floor ahead of the bed. The frame, engine and
    // exhaust are not cut.
    if (const std::optional<float> bedFront = skin.shape.bedFront)
        floor = Cut(floor, [&](Vec3 at) { return *bedFront - at.z; }).inside;
    chassis.AddPair(Finish::Dull, Tinted(floor, tints::underseal));
    chassis.AddPair(Finish::Dull, Tinted(Frame(skin.shape), frameColor));
    AddEngine(skin.shape, chassis);
    AddExhaust(skin.shape, chassis);
    return chassis;
}

} // namespace bake
