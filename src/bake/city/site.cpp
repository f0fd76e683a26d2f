/*
 * Gathers the geometry of one piece of the city by surface and hands it to the city's model when
 * the site is destroyed. Positions come in lot space, go through the lot's matrix into the plan,
 * and from there the plan takes them into the bent world. Walls and other solid meshes keep the
 * level of their lot, while ground and patches take their height from the terrain point by point.
 * Collision, footprints and plants go straight to the works that the sites share.
 */
#include "bake/city/site.h"

#include "bake/mesh/editing.h"
#include "bake/mesh/shapes.h"

namespace bake {
namespace {

/// Ground is cut on one lattice for the whole city, so that neighbouring pieces meet in the same points.
std::vector<float> Cuts(float from, float to, float pitch, float latticeOffset) {
    std::vector<float> cuts{from};
    // Starts at the first lattice point after `from`: from 3 to 20 with a pitch of 8 and no
    // offset, the cuts are 3, 8, 16 and 20. Points within 0.01 of either end are left out, as they
    // would make slivers.
    for (float at = from + pitch - Repeat(from + latticeOffset, pitch); at < to - 0.01f; at += pitch)
        if (at > from + 0.01f)
            cuts.push_back(at);
    cuts.push_back(to);
    return cuts;
}

bool CarriesCars(Surface surface) {
    // Ground of these surfaces also goes into the collision mesh; the others are just drawn.
    return surface == Surface::Asphalt || surface == Surface::Paving || surface == Surface::Grass;
}

} // namespace

Rect Grown(const Rect& area, float by) {
    return {area.min - by, area.max + by};
}

Outline CornersOf(const Rect& area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

Color Shaded(Color color, float light) {
    // The light scales the linear values, and the alpha is kept.
    return Color::FromLinear(color.ToLinear() * Vec4(light, light, light, 1));
}

// The meshes reach the model here and not before, so the works must outlive the site, and the
// model is complete once its sites are gone.
Site::~Site() {
    ModelNode& node = works.model.AddChild(name);
    for (auto& [surface, mesh] : meshes) {
        const SurfaceLook look = LookOf(surface);
        ModelNode& part = node.AddPart(look.material.name, std::move(mesh), look.material);
        part.castsShadow = look.castsShadow;
        if (look.visibleTo < infinity)
            part.coarser.push_back({look.visibleTo});
    }
}

void Site::EnterLot(Vec2 corner, float yaw, Vec2 levelAt) {
    lot = Compose({corner.x, 0, corner.y}, FromEuler({0, yaw, 0}));
    // The matrix must be set before this line, since InPlan reads it to find the point whose
    // ground gives the level.
    lot[3].y = plan.GroundAt(InPlan(levelAt)) + CityPlan::kerbHeight;
}

Vec2 Site::InPlan(Vec2 place) const {
    const Vec3 point = TransformPoint(lot, {place.x, 0, place.y});
    return {point.x, point.z};
}

void Site::Add(Surface surface, MeshData mesh, Color color) {
    mesh.Transform(lot);
    // The vertices alone are bent, so a long wall stays straight between its corners.
    for (Vec3& position : mesh.positions)
        position = plan.Bend(position);
    meshes[surface].Append(Tinted(std::move(mesh), color));
}

void Site::Face(Surface surface, const std::array<Vec3, 4>& corners, Color color, const Rect& picture,
                float footShade) {
    const Vec4 foot(footShade, footShade, footShade, 1);
    MeshData face{.positions = {corners.begin(), corners.end()},
                  .uvs = {picture.min, {picture.min.x, picture.max.y}, picture.max, {picture.max.x, picture.min.y}},
                  .colors = {foot, Vec4(1), Vec4(1), foot}};
    // The cross product of the diagonals still gives a normal when two corners coincide, as at the
    // tip of a gable.
    face.normals.assign(4, Normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1])));
    // Equal top corners mean a triangle; a quad would add one without area.
    if (corners[1] == corners[2])
        face.AddTriangle(0, 1, 3);
    else
        face.AddQuad(0, 1, 2, 3);
    Add(surface, std::move(face), color);
}

void Site::Wall(Surface surface, Vec2 left, Vec2 right, const WallSpan& span, const Rect& picture) {
    const auto at = [](Vec2 place, float height) { return Vec3(place.x, height, place.y); };
    Face(surface, {at(left, span.bottom), at(left, span.top), at(right, span.top), at(right, span.bottom)}, span.color,
         picture, span.footShade);
}

void Site::Block(Surface surface, const Rect& area, const WallSpan& span) {
    const Outline corners = CornersOf(area);
    for (size_t i = 0; i < 4; ++i)
        Wall(surface, corners[i], corners[(i + 1) % 4], span);
    const auto top = [&](int i) { return Vec3(corners[i].x, span.top, corners[i].y); };
    // The corners run the other way round than in the underside of a ledge, which makes this face
    // look up and that one down.
    Face(surface, {top(0), top(3), top(2), top(1)}, span.color);
}

void Site::Ledge(Surface surface, const Rect& area, const WallSpan& span) {
    Block(surface, area, span);
    const Outline corners = CornersOf(area);
    const auto under = [&](int i) { return Vec3(corners[i].x, span.bottom, corners[i].y); };
    Face(surface, {under(0), under(1), under(2), under(3)}, Shaded(span.color, 0.8f));
}

// The rows need equally many points, as the vertices are numbered row by row. The result is in
// world space already, so it is appended directly; Add would transform it a second time.
void Site::AddGround(Surface surface, const std::vector<Outline>& rows,
                     const std::function<std::pair<float, Color>(size_t, Vec2)>& liftAndColor) {
    const float tile = LookOf(surface).tile;
    const auto width = static_cast<uint32_t>(rows.front().size());
    MeshData mesh;
    for (uint32_t row = 0; row < rows.size(); ++row) {
        for (uint32_t column = 0; column < width; ++column) {
            const auto [lift, color] = liftAndColor(row, rows[row][column]);
            const Vec2 place = InPlan(rows[row][column]);
            mesh.positions.push_back(plan.InWorld(place, lift));
            // Measured in the plan and not in the lot, so the texture runs on without a seam into
            // neighbouring ground.
            mesh.uvs.push_back(place / tile);
            mesh.colors.push_back(color.ToLinear());
            // A quad closes once its last corner exists. With 3 columns, vertex 4 joins 0, 3, 4
            // and 1.
            if (const uint32_t at = row * width + column; row > 0 && column > 0)
                mesh.AddQuad(at - width - 1, at - 1, at, at - width);
        }
    }
    mesh.RecalculateNormals();
    if (CarriesCars(surface))
        works.collision.Append({.positions = mesh.positions, .triangles = mesh.triangles});
    meshes[surface].Append(mesh);
}

void Site::Ground(Surface surface, const Rect& area, float lift, const std::function<Color(Vec2)>& shade,
                  const std::vector<float>& columns) {
    const Vec2 a = InPlan(area.min);
    const Vec2 b = InPlan(area.max);
    // A turned lot can swap the corners, hence the min and max. Plain ground is cut twice per
    // block, other ground eight times to follow its shape.
    const float pitch = plan.blockPitch / (plan.IsPlain({glm::min(a, b), glm::max(a, b)}) ? 2 : 8);
    const Vec2 origin = InPlan({});
    // The lot's origin in the plan, measured along the lot's own axes. For an unturned lot at x =
    // 100 and a pitch of 8, an area from 3 is first cut at 4, which is 104 in the plan.
    const Vec2 latticeOffset(glm::dot(origin, InPlan({1, 0}) - origin), glm::dot(origin, InPlan({0, 1}) - origin));

    std::vector<Outline> rows;
    for (const float z : Cuts(area.min.y, area.max.y, pitch, latticeOffset.y)) {
        Outline& row = rows.emplace_back();
        // Columns given by the caller replace the lattice along x, so they must include both ends
        // of the area.
        for (const float x : columns.empty() ? Cuts(area.min.x, area.max.x, pitch, latticeOffset.x) : columns)
            row.push_back({x, z});
    }
    AddGround(surface, rows, [&](size_t, Vec2 place) { return std::pair(lift, shade(place)); });
}

void Site::Ground(Surface surface, const Rect& area, float lift, Color color) {
    Ground(surface, area, lift, [color](Vec2) { return color; });
}

void Site::Band(Surface surface, const Outline& right, float rightLift, const Outline& left, float leftLift,
                Color rightColor, Color leftColor) {
    AddGround(surface, {right, left}, [&](size_t row, Vec2) {
        return row == 0 ? std::pair(rightLift, rightColor) : std::pair(leftLift, leftColor);
    });
}

void Site::Patch(Surface surface, Vec2 centre, Vec2 size, float lift) {
    MeshData patch = Quad(size);
    // The quad's x and y become x and z of the lot, and its corners take their heights from the
    // terrain separately.
    for (Vec3& position : patch.positions)
        position = plan.InWorld(InPlan(centre + Vec2(position)), lift);
    patch.RecalculateNormals();
    meshes[surface].Append(patch);
}

void Site::Obstacle(const Rect& area, float height) {
    constexpr float foundation = 3; // reaches the ground on a slope too
    // Collision needs just positions and triangles. The triangles are the same for any box, so
    // those of a unit box serve.
    MeshData box =
        Welded({.positions = Box({{area.min.x, -foundation, area.min.y}, {area.max.x, height, area.max.y}}).positions,
                .triangles = Box({}, Vec3(1)).triangles});
    for (Vec3& position : box.positions)
        position = plan.Bend(TransformPoint(lot, position));
    works.collision.Append(box);
}

void Site::Footprint(const Rect& area, float height) {
    Obstacle(area, height);
    Outline& footprint = works.footprints.emplace_back();
    for (const Vec2 corner : CornersOf(area)) {
        const Vec3 point = plan.InWorld(InPlan(corner));
        footprint.push_back({point.x, point.z});
    }
}

void Site::Plant(const std::string& kind, Vec2 place) {
    constexpr float trunkRadius = 0.22f;
    // The turn comes from the generator shared by the whole city, so adding a plant changes what
    // is drawn after it.
    works.plants.push_back(Place(kind, place, random.Range(0.0f, 360.0f), 0));
    // Obstacle heights count from the lot's level. With the ground at 2 and the lot at 5, the
    // height is 6 + 2 - 5 = 3, which is 6 above the ground.
    Obstacle(Grown({place, place}, trunkRadius), 6 + plan.GroundAt(InPlan(place)) - lot[3].y);
    Patch(Surface::Shade, place, Vec2(kind == "Tree" ? 9 : 3), CityPlan::kerbHeight + 0.03f);
}

Placement Site::Place(const std::string& kind, Vec2 place, float yaw, float lift) const {
    // Things follow the bend of their street.
    const Vec3 position = plan.InWorld(InPlan(place), lift);
    // A second point one unit behind the first goes through the same bend, and the direction
    // between them gives the yaw in the world. On a straight street a yaw of 0 points along z and
    // comes back as 0.
    const Vec3 behind = plan.InWorld(InPlan(place + OnCircle(90 - yaw))) - position;
    return {kind, position, Degrees(std::atan2(behind.x, behind.z))};
}

} // namespace bake
