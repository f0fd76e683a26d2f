/*
 * Builds solids by reducing them to rows of points that Loft skins with quads. Lathe makes rings,
 * Sweep places a section along a path, and Extrude and RoundedBox stack outlines in z; the tube,
 * cylinder, box and ellipsoid rest on those. Fill triangulates flat pieces such as Loft's caps,
 * while Sheet makes its own grid. The order of points decides which way a surface faces, so
 * reversing a row turns it round.
 */
#include "bake/mesh/shapes.h"

#include "bake/mesh/editing.h"
#include "engine/base/errors.h"

namespace bake {
namespace {

Polyline AtDepth(const Outline& outline, float z) {
    Polyline line;
    for (const Vec2 point : outline)
        line.emplace_back(point, z);
    return line;
}

Polyline Reversed(Polyline line) {
    std::ranges::reverse(line);
    return line;
}

/// The directions in which a path arrives at one of its points, and leaves it.
std::pair<Vec3, Vec3> Headings(const Polyline& path, size_t i, Ends ends) {
    const size_t count = path.size();
    const Vec3 in = Normalized(path[i] - path[(i + count - 1) % count]);
    const Vec3 out = Normalized(path[(i + 1) % count] - path[i]);
    // At the ends of an open path the neighbour found by wrapping round is not a real one, so the
    // other heading serves for both.
    return {ends == Ends::Open && i == 0 ? out : in, ends == Ends::Open && i + 1 == count ? in : out};
}

} // namespace

MeshData Loft(const std::vector<Polyline>& rows, const LoftSettings& settings) {
    if (rows.size() < 2 || rows[0].size() < 2)
        throw Error("A loft needs at least two rows of two points");
    const auto points = static_cast<uint32_t>(rows[0].size());
    // A closed row gets its first point again as an extra column, so that u can reach 1 at the
    // seam: 8 points make 9 columns, and the last has u = 8/8.
    const uint32_t columns = points + (settings.rows == Ends::Closed);

    MeshData mesh;
    for (uint32_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() != points)
            throw Error("Row {} of a loft has {} points, but the first has {}", row, rows[row].size(), points);
        for (uint32_t column = 0; column < columns; ++column) {
            const uint32_t here = row * columns + column;
            mesh.positions.push_back(rows[row][column % points]);
            mesh.uvs.emplace_back(column / (columns - 1.0f), row / (rows.size() - 1.0f));
            if (row > 0 && column > 0)
                mesh.AddQuad(here - columns - 1, here - columns, here, here - 1);
        }
    }
    if (settings.capped) {
        // An anticlockwise row fills facing the way the rows follow each other, so the first is
        // turned round to face out of the other end.
        mesh.Append(Fill(Reversed(rows.front())));
        mesh.Append(Fill(rows.back()));
    }
    return Smoothed(mesh, settings.crease);
}

MeshData Sheet(const std::vector<float>& us, const std::vector<float>& vs,
               const std::function<Vec3(float, float)>& point) {
    const auto step = [](const std::vector<float>& values, size_t i) {
        // A tenth of the grid spacing, so `point` is also asked slightly outside the grid: us of
        // 0, 0.5 and 1 read u from -0.05 to 1.05. Needs at least two values.
        return 0.1f * (i > 0 ? values[i] - values[i - 1] : values[1] - values[0]);
    };
    const auto columns = static_cast<uint32_t>(us.size());
    MeshData mesh;
    for (uint32_t row = 0; row < vs.size(); ++row)
        for (uint32_t column = 0; column < columns; ++column) {
            const float u = us[column], du = step(us, column);
            const float v = vs[row], dv = step(vs, row);
            const auto facing = [&](float at) {
                return glm::cross(Normalized(point(u + du, at) - point(u - du, at)),
                                  Normalized(point(u, at + dv) - point(u, at - dv)));
            };
            // Where a row shrinks to a point, the normal is that of the sheet just beside it.
            const Vec3 normal = facing(v);
            mesh.normals.push_back(Normalized(normal != Vec3(0) ? normal : facing(v + (row > 0 ? -2 : 2) * dv)));
            mesh.positions.push_back(point(u, v));
            if (const uint32_t here = row * columns + column; row > 0 && column > 0)
                mesh.AddQuad(here - columns - 1, here - columns, here, here - 1);
        }
    return mesh;
}

MeshData Lathe(const Outline& profile, int sides, float crease) {
    std::vector<Polyline> rings;
    for (const Vec2 point : profile) {
        Polyline& ring = rings.emplace_back();
        // Negating y makes the skin face away from the axis: at (radius, 0) the ring heads along
        // -z, and -z x +y is +x.
        for (const Vec2 around : Circle(point.x, sides))
            ring.emplace_back(around.x, point.y, -around.y);
    }
    return Loft(rings, {.rows = Ends::Closed, .crease = crease});
}

MeshData Sweep(const Outline& section, const Polyline& path, const SweepSettings& settings) {
    constexpr float sharpestMitre = 0.5f;
    std::vector<Polyline> rows;
    Vec3 up = settings.up;
    for (size_t i = 0; i < path.size(); ++i) {
        const auto [in, out] = Headings(path, i, settings.path);
        const Vec3 forward = Normalized(in + out);
        const Quat frame = LookRotation(forward, settings.ups.empty() ? up : settings.ups[i]);
        up = frame * axis::up;

        // At a bend the section is widened, so that the straight parts keep their thickness.
        const Vec3 bend = Normalized(out - in);
        // The dot product is the cosine of half the bend, so a right angle gives 1 / 0.707 - 1 =
        // 0.414. The limit of 0.5 is met at a bend of 120 degrees, and keeps sharper ones from
        // more than doubling the section.
        const float widening = 1 / std::max(glm::dot(forward, in), sharpestMitre) - 1;
        const Vec2 size = settings.size ? settings.size(i / (path.size() - 1.0f)) : Vec2(1);
        Polyline& row = rows.emplace_back();
        for (const Vec2 point : section) {
            const Vec3 offset = frame * Vec3(point * size, 0);
            row.push_back(path[i] + offset + bend * (glm::dot(offset, bend) * widening));
        }
    }
    if (settings.path == Ends::Closed)
        rows.push_back(rows.front());
    const bool capped = settings.path == Ends::Open && settings.section == Ends::Closed;
    return Loft(rows, {settings.section, capped, settings.crease});
}

MeshData Tube(const Polyline& path, float radius, int sides, Ends ends) {
    // Neighbouring sides of a 5-sided tube meet at 72 degrees and are smoothed; those of a 4-sided
    // one meet at 90 and stay sharp, as do the edges of the caps.
    return Sweep(Circle(radius, sides), path, {.path = ends, .crease = sides > 4 ? 75.0f : 89.0f});
}

MeshData Extrude(const Outline& outline, float depth, float bevel, int bevelSteps) {
    Outline edge = outline;
    if (Area(edge) < 0)
        std::ranges::reverse(edge);

    const Outline rim = bevel > 0 ? Arc(bevel, 0, 90, bevelSteps) : Outline{Vec2(0)};
    std::vector<Polyline> rows;
    // Works from the full outline to the inset one, adding a ring at both ends of `rows` so that z
    // keeps rising. A bevel of 0.1 in one step on a depth of 1 gives z = 0, 0.1, 0.9 and 1, with
    // insets of 0.1, 0, 0 and 0.1.
    for (const Vec2 point : rim) {
        const Outline ring = Inset(edge, bevel - point.x);
        rows.insert(rows.begin(), AtDepth(ring, bevel - point.y));
        rows.push_back(AtDepth(ring, depth - bevel + point.y));
    }
    // A bevel of one step meets its neighbours at 45 degrees, which 50 smooths and the usual 42
    // would not.
    return Loft(rows, {.rows = Ends::Closed, .capped = true, .crease = bevel > 0 ? 50 : usualCrease});
}

MeshData Fill(const Polyline& edge) {
    Vec3 facing;
    for (size_t i = 2; i < edge.size(); ++i)
        facing += glm::cross(edge[i - 1] - edge[0], edge[i] - edge[0]);
    // Fewer than three points, or points on one line, enclose nothing. This also lets a capped
    // loft end in a single point.
    if (facing == Vec3(0))
        return {};
    facing = glm::normalize(facing);

    // Turns `facing` to +z, so that dropping z keeps the shape. The points keep their order, so
    // the triangles' indices fit `edge`.
    const Quat flatten = glm::conjugate(LookRotation(facing));
    Outline flat;
    for (const Vec3 point : edge)
        flat.emplace_back(flatten * (point - edge[0]));
    return {.positions = edge, .normals = Polyline(edge.size(), facing), .triangles = Triangulate(flat)};
}

MeshData Quad(Vec2 size) {
    MeshData quad = Fill(Reversed(AtDepth(Rectangle(size), 0)));
    for (const Vec3 corner : quad.positions)
        quad.uvs.push_back(Vec2(corner) / size + 0.5f);
    return quad;
}

MeshData Box(Vec3 centre, Vec3 size) {
    MeshData box = Extrude(Rectangle(size), size.z);
    box.uvs.clear();
    return Moved(Smoothed(box, usualCrease), centre - Vec3(0, 0, size.z / 2));
}

MeshData Box(const Bounds& bounds) {
    return Box(bounds.Center(), bounds.Size());
}

MeshData RoundedBox(Vec3 centre, Vec3 size, float radius, int steps) {
    // Keeps `core` above zero: with sides of 1, a radius of 0.6 becomes 0.49 and leaves a core
    // that reaches 0.01 from the centre.
    radius = std::min({radius, 0.49f * size.x, 0.49f * size.y, 0.49f * size.z});
    const Vec3 core = size / 2.0f - radius;
    std::vector<Polyline> rows;
    for (const Vec2 point : Arc(radius, 0, 90, steps)) {
        const float rounding = std::max(point.x, 0.0f);
        Outline ring;
        // Corner 0 gets the arc from 0 to 90 degrees, which counts on Rectangle starting at +x +y
        // and running anticlockwise.
        for (int corner = 0; corner < 4; ++corner)
            for (const Vec2 around : Arc(rounding, 90.0f * corner, 90.0f * (corner + 1), steps))
                ring.push_back(Rectangle(core * 2.0f)[corner] + around);
        rows.insert(rows.begin(), AtDepth(ring, -core.z - point.y));
        rows.push_back(AtDepth(ring, core.z + point.y));
    }

    MeshData box = Loft(rows, {.rows = Ends::Closed});
    box.Append(Moved(Quad(core * 2.0f), {0, 0, -size.z / 2}));
    box.Append(Moved(Turned(Quad(core * 2.0f), {0, 180, 0}), {0, 0, size.z / 2}));
    box.uvs.clear();
    // Each normal points away from the nearest point of the core: straight out on a flat face,
    // fanning out round an edge. This has to come before the move, as the core is centred on the
    // origin.
    for (size_t i = 0; i < box.positions.size(); ++i)
        box.normals[i] = glm::normalize(box.positions[i] - glm::clamp(box.positions[i], -core, core));
    return Moved(box, centre);
}

MeshData Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube({from, to}, radius, sides);
}

MeshData Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    MeshData ball = Lathe(Arc(1, -90, 90, std::max(sides / 2, 2)), sides, 180);
    // On the unit ball a point is its own normal; once scaled it would not be.
    ball.normals = ball.positions;
    return Moved(Scaled(ball, radii), centre);
}

} // namespace bake
