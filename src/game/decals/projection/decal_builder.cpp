/*
 * Makes a decal's mesh by cutting the car's own triangles to the decal's box. Each triangle near
 * the box is brought into the box's space, dropped if it faces away, clipped at the faces it
 * sticks out of, and added to a Skin as a fan of triangles. One Skin serves all the surfaces, so
 * corners are welded across separate meshes too. Texture coordinates and normals come last, once
 * the geometry is complete.
 */
#include "game/decals/projection/decal_builder.h"

#include "engine/base/log.h"

#include <chrono>
#include <unordered_map>

namespace game {
namespace {

constexpr Bounds unitBox{Vec3(-0.5f), Vec3(0.5f)};

/// Where the edge from `from` to `to` meets a face of the box, given how far beyond the face each end lies.
Vec3 LineCast(Vec3 from, Vec3 to, float fromBeyond, float toBeyond) {
    // An end 0.1 beyond the face and another 0.3 inside give 0.1 / 0.4, a quarter of the way.
    // Clipped calls this only when exactly one end lies beyond, so the divisor is not zero.
    return glm::mix(from, to, fromBeyond / (fromBeyond - toBeyond));
}

/// Gathers polygons into one mesh, welding each corner to the earliest vertex near it.
class Skin {
public:
    void AddPolygon(const DecalPolygonV2& polygon, Vec3 normal) {
        // Clipping can leave nothing of a triangle whose bounds touch the box but which itself
        // passes by.
        if (polygon.count < 3)
            return;
        const uint32_t first = AddVertex(polygon.corners[0], normal);
        uint32_t previous = AddVertex(polygon.corners[1], normal);
        // A fan around the first corner, which relies on the polygon being convex: five corners
        // give 0-1-2, 0-2-3 and 0-3-4.
        for (size_t i = 2; i < polygon.count; ++i) {
            const uint32_t next = AddVertex(polygon.corners[i], normal);
            mesh.AddTriangle(first, previous, next);
            previous = next;
        }
    }

    /// Lays the picture over the box's face, and shades the skin by its own triangles.
    MeshData CreateMesh(const DecalSprite& sprite) && {
        const Rect& uv = sprite.uv;
        // The box's x and y from -0.5 to 0.5 become 0 to 1 across the picture's rectangle, so x =
        // 0.25 lies three quarters along it. The clamp matters because the push off the surface
        // can carry a vertex slightly outside the box, where it would show the neighbouring
        // picture of the atlas.
        for (const Vec3 position : mesh.positions)
            mesh.uvs.push_back(uv.min + uv.Size() * glm::clamp(Vec2(position) + 0.5f, 0.0f, 1.0f));
        mesh.RecalculateNormals();
        return std::move(mesh);
    }

    MeshData mesh;

private:
    static constexpr float reach = DecalBuilderV2::detectDistance;
    // A cell is much wider than twice the reach, so a search touches at most two cells along each
    // axis.
    static constexpr float cellSize = 8 * reach;

    static glm::ivec3 CellOf(Vec3 point) { return glm::floor(point / cellSize); }
    // Clipped points, even when pushed, fall in cells -11 to 10 on each axis. That is fewer than
    // 64, so different cells get different keys.
    static int Key(glm::ivec3 cell) { return cell.x + cell.y * 64 + cell.z * 64 * 64; }

    // Stored positions are already pushed, while the new point is not. The same corner met again
    // is therefore about 0.003 from its vertex, still within the reach of 0.006. Choosing the
    // lowest index keeps the result independent of the order in which the cells list their
    // entries.
    uint32_t AddVertex(Vec3 point, Vec3 normal) {
        const auto fresh = static_cast<uint32_t>(mesh.positions.size());
        uint32_t earliest = fresh;
        const glm::ivec3 low = CellOf(point - reach);
        const glm::ivec3 high = CellOf(point + reach);
        for (int x = low.x; x <= high.x; ++x)
            for (int y = low.y; y <= high.y; ++y)
                for (int z = low.z; z <= high.z; ++z)
                    for (auto [entry, end] = cells.equal_range(Key({x, y, z})); entry != end; ++entry)
                        if (glm::distance(mesh.positions[entry->second], point) < reach)
                            earliest = std::min(earliest, entry->second);
        if (earliest == fresh) {
            mesh.positions.push_back(point + normal * DecalBuilderV2::pushDistance);
            // Filed by the pushed position, since that is what later searches measure against.
            cells.emplace(Key(CellOf(mesh.positions.back())), fresh);
        }
        return earliest;
    }

    std::unordered_multimap<int, uint32_t> cells;
};

void BuildDecalOnMesh(const Decal& decal, const MeshRenderer& surface, Skin& skin) {
    const Node& node = surface.GetNode();
    const Mat4 toBox = decal.box->InverseWorldMatrix() * node.WorldMatrix();
    // The box seen from the mesh's space, to pick candidate triangles. These bounds are looser
    // than the box itself, so each candidate is tested again below.
    const Bounds reach = unitBox.Transformed(node.InverseWorldMatrix() * decal.box->WorldMatrix());
    // The limit is a cosine: 60 degrees asks for more than 0.5, and 90 for more than about zero.
    // The small addition keeps surfaces at exactly the limit bare despite rounding. Angles are
    // measured in the box's space, so an unevenly scaled box shifts them.
    const float leastFacing = std::max(std::cos(Radians(decal.maxAngle)), -1.0f) + 1e-6f;
    const bool isMirrored = glm::determinant(toBox) < 0;
    const MeshData& data = surface.mesh->Data();

    surface.mesh->VisitTrianglesNear(reach, [&](size_t first) {
        DecalPolygonV2 polygon;
        Bounds extent;
        for (size_t i = 0; i < 3; ++i) {
            // A mirroring transform reverses the winding, which would turn the normal inwards.
            // Reading the corners backwards restores it.
            polygon.Add(TransformPoint(toBox, data.positions[data.triangles[first + (isMirrored ? 2 - i : i)]]));
            extent.Encapsulate(polygon.corners[i]);
        }
        if (!extent.Intersects(unitBox))
            return;
        const auto& corners = polygon.corners;
        const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        // Written so that a triangle without area, whose normal is no number, fails too.
        if (!(-normal.z > leastFacing))
            return;
        // The extent is that of the whole triangle. It remains a valid test after each cut, since
        // clipping only makes the polygon smaller.
        for (int axisIndex = 0; axisIndex < 3; ++axisIndex) {
            if (extent.max[axisIndex] > 0.5f)
                polygon = polygon.Clipped(axisIndex, 1);
            if (extent.min[axisIndex] < -0.5f)
                polygon = polygon.Clipped(axisIndex, -1);
        }
        skin.AddPolygon(polygon, normal);
    });
}

} // namespace

// Walks the edges, keeping corners on the inner side and adding a point wherever an edge crosses
// the face. Corners at x = 0.3, 0.7 and 0.1 cut at x = 0.5 become 0.3, 0.5, 0.5 and 0.1. A corner
// exactly on the face counts as inside.
DecalPolygonV2 DecalPolygonV2::Clipped(int axisIndex, float side) const {
    DecalPolygonV2 kept;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % count];
        const float fromBeyond = side * from[axisIndex] - 0.5f;
        const float toBeyond = side * to[axisIndex] - 0.5f;
        if (fromBeyond <= 0)
            kept.Add(from);
        if ((fromBeyond <= 0) != (toBeyond <= 0))
            kept.Add(LineCast(from, to, fromBeyond, toBeyond));
    }
    return kept;
}

DecalPolygonV2 InitPolygoner(Vec3 a, Vec3 b, Vec3 c) {
    DecalPolygonV2 polygon;
    for (const Vec3 corner : {a, b, c})
        polygon.Add(corner);
    return polygon;
}

DecalPolygonV2 ClipPolygon(const DecalPolygonV2& polygon, DecalClipPlane plane) {
    return polygon.Clipped(plane.axisIndex, plane.side);
}

// A polygon of up to nine corners fits when doubled; past eighteen, Add ignores further corners.
DecalPolygonV2 SubdividePolygon(const DecalPolygonV2& polygon) {
    DecalPolygonV2 halved;
    for (size_t i = 0; i < polygon.count; ++i) {
        halved.Add(polygon.corners[i]);
        halved.Add((polygon.corners[i] + polygon.corners[(i + 1) % polygon.count]) * 0.5f);
    }
    return halved;
}

MeshData DecalBuilderV2::BuildDecalForObjects(const Decal& decal, std::span<const Ref<MeshRenderer>> affectedMeshes) {
    if (!decal.sprite)
        return {};
    // This must come before the surfaces are processed, because it changes the box's scale and so
    // the matrices they are projected with.
    Rescale(decal);
    Skin skin;
    for (const Ref<MeshRenderer>& surface : affectedMeshes)
        if (surface && surface->mesh)
            BuildDecalOnMesh(decal, *surface, skin);
    return std::move(skin).CreateMesh(*decal.sprite);
}

void DecalBuilderV2::Rescale(const Decal& decal) {
    if (!decal.sprite)
        return;
    const Vec3 scale = decal.box->LocalScale();
    // A width of 0.6 and an aspect of 2 give a height of 0.3. Depth is kept, and repeating the
    // call changes nothing.
    decal.box->SetLocalScale({scale.x, scale.x / decal.sprite->aspect, scale.z});
}

// Welford's method: the difference from the old mean is multiplied by the one from the new mean.
// Samples 2 and 4 give a mean of 3 and an M2 of 2, hence a variance of 2.
void StatisticsManager::AddSample(double value) {
    ++count;
    const double delta = value - mean;
    mean += delta / count;
    M2 += delta * (value - mean);
}

MeshData DecalBuilderV2::BuildDecalForObjectsBenchmarked(const Decal& decal,
                                                         std::span<const Ref<MeshRenderer>> affectedMeshes) {
    const auto start = std::chrono::steady_clock::now();
    MeshData mesh = BuildDecalForObjects(decal, affectedMeshes);
    // Whole milliseconds only: a build of 1.9 ms is logged and sampled as 1.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // The box may be null here, because a decal without a picture returns before its box is
    // touched.
    LogInfo("Decal Builder Execution Time: {0} ms of {1}", milliseconds, decal.box ? decal.box->name : "");
    statsManager.AddSample(static_cast<double>(milliseconds));
    if (statsManager.GetSampleCount() % 10 == 0) {
        LogInfo("Average Execution Time after {0} samples: {1} ms", statsManager.GetSampleCount(),
                statsManager.GetMean());
        LogInfo("Variance in Execution Time: {0} ms^2", statsManager.GetVariance());
    }
    return mesh;
}

} // namespace game
