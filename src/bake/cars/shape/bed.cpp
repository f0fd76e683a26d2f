#include "bake/cars/shape/bed.h"

namespace bake {
namespace {

constexpr float cabGap = 0.018f;
constexpr float wallThickness = 0.12f;
constexpr float valanceHeight = 0.46f;
constexpr float valanceLength = 0.22f;

/// A wall across the body that faces the tail.
MeshData Bulkhead(const Skin& skin, float z) {
    const std::vector<Polyline> seams = Cut(skin.RightHalf(), [&](Vec3 at) { return at.z - z; }).seams;
    Polyline edge = std::ranges::max(seams, {}, &Polyline::size);
    if (edge.front().x > edge.back().x)
        std::ranges::reverse(edge);
    edge.emplace_back(0, edge.back().y, z);
    return Fill(edge);
}

void AddLoadFloor(const Bounds& hold, Surfaces& bed) {
    constexpr int planks = 7;
    constexpr Color woods[] = {Color::Rgb(0xb0703a), Color::Rgb(0x9c5e2e), Color::Rgb(0xbc7e44)};
    const std::vector<float> joints = Steps(hold.min.x, hold.max.x, planks);
    for (int plank = 0; plank < planks; ++plank) {
        const Bounds board{{joints[plank], hold.min.y - 0.025f, hold.min.z},
                           {joints[plank + 1], hold.min.y, hold.max.z}};
        bed.Add(Finish::Dull, Tinted(Box(board), woods[plank * 2 % 3]));
        if (plank > 0)
            bed.Add(Finish::Chrome, Box({joints[plank], hold.min.y, hold.Center().z}, {0.025f, 0.008f, hold.Size().z}));
    }
    bed.Add(Finish::Dull, Tinted(Box({0, hold.min.y - 0.03f, hold.Center().z},
                                     {hold.Size().x + 2 * wallThickness - 0.04f, 0.008f, hold.Size().z + 0.12f}),
                                 tints::underseal));
}

void AddHold(const Skin& skin, const Bounds& hold, Surfaces& bed) {
    bed[Finish::Paint] = CutWithin(bed[Finish::Paint], SidesOf(hold)).outside;

    const Outline plan =
        Subdivided(Moved(Rectangle({hold.Size().x, hold.Size().z}), {0, hold.Center().z}), 0.12f, Ends::Closed);
    std::vector<Polyline> rows(3);
    for (const Vec2 point : plan) {
        const Vec3 rim = skin.Project(View::Top, point).point;
        for (size_t row = 0; row < rows.size(); ++row)
            rows[row].emplace_back(rim.x, Lerp(hold.min.y - 0.01f, rim.y, row / 2.0f), rim.z);
    }
    bed.Add(Finish::Paint, Loft(rows, {.rows = Ends::Closed}));
    bed.Add(Finish::Chrome, Tube(rows.back(), 0.012f, 5, Ends::Closed));
    AddLoadFloor(hold, bed);

    // Inner wings, which keep daylight out of the wheel arches.
    const Bounds wing{{0.64f, 0.44f, hold.min.z + 0.2f}, {0.66f, hold.min.y - 0.03f, hold.max.z}};
    bed.AddPair(Finish::Dull, Tinted(Box(wing), tints::gap));
}

} // namespace

Surfaces CutBed(const Skin& skin, Surfaces& body) {
    const CarShape& shape = skin.shape;
    const float front = *shape.bedFront;
    const Bounds valance{{-2, -1, shape.tail.z - 1}, {2, valanceHeight, shape.tail.z + valanceLength}};

    Surfaces bed;
    for (auto& [finish, mesh] : body.meshes) {
        const Pieces behind = Cut(mesh, [&](Vec3 at) { return at.z - front; });
        const Pieces tail = CutWithin(behind.inside, SidesOf(valance));
        bed[finish] = tail.outside;
        mesh = Merged({Cut(behind.outside, [&](Vec3 at) { return front + cabGap - at.z; }).inside, tail.inside});
    }
    body.AddPair(Finish::Paint, Bulkhead(skin, front + cabGap));
    bed.AddPair(Finish::Paint, Flipped(Bulkhead(skin, front)));
    bed.AddPair(Finish::Dull, Tinted(Bulkhead(skin, front - 0.004f), tints::rubber));

    const float halfWidth = shape.body.halfWidth.Evaluate(shape.tail.z) - wallThickness - shape.body.flank.Evaluate(1);
    AddHold(skin,
            {{-halfWidth, bedFloorHeight, shape.tail.z + wallThickness}, {halfWidth, 2, front - wallThickness / 2}},
            bed);
    return bed;
}

} // namespace bake
