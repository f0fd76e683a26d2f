/*
 * Checks mesh and hull geometry once, then turns it into Bullet shapes whenever a collider asks
 * for one at a given scale. A mesh goes through validation into a shared block that holds its
 * vertices, its indices and the Bullet tree over them, and copies of the mesh point to that block.
 * A hull is cut down to its corners when it is constructed, and those are scaled again for each
 * shape.
 */
#include "engine/physics/mesh_colliders.h"

#include "engine/physics/simulation/shape.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

namespace engine {
namespace {

constexpr float hullMargin = 0.01f;             ///< m of padding, within which contacts are cheap to find
constexpr int mostQuantizedTriangles = 1 << 21; ///< what the compact form of the tree can number

void RequireFinite(const std::vector<Vec3>& positions) {
    if (!std::ranges::all_of(positions, [](Vec3 position) { return IsFinite(position); }))
        throw Error("A collider has a position that is not finite");
}

} // namespace

struct CollisionMesh::Data {
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    Data(std::vector<Vec3> positions, std::vector<uint32_t> indices)
        : positions(std::move(positions)), indices(std::move(indices)) {}

    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    // Bullet reads both arrays in place, so the vectors must be declared above this member and
    // must not change size afterwards. Taking the first position needs at least one, which holds
    // because indices that passed the range check refer to one.
    btTriangleIndexVertexArray triangles{TriangleCount(),      reinterpret_cast<int*>(indices.data()),
                                         3 * sizeof(uint32_t), static_cast<int>(positions.size()),
                                         &positions[0].x,      sizeof(Vec3)};
    // Built from `triangles` as soon as it is constructed, so it has to come last. A mesh of
    // 2,097,152 triangles or more gets the larger, uncompressed tree.
    btBvhTriangleMeshShape tree{&triangles, TriangleCount() < mostQuantizedTriangles};
};

CollisionMesh::CollisionMesh(std::vector<Vec3> positions, std::vector<uint32_t> indices) {
    RequireFinite(positions);
    // Seven indices are refused, as is any index when there are no positions. An empty index list
    // passes and leaves `data` null.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](uint32_t i) { return i >= positions.size(); }))
        throw Error("A collision mesh's indices do not make triangles of its {} positions", positions.size());
    if (!indices.empty())
        data = std::make_shared<Data>(std::move(positions), std::move(indices));
}

std::span<const Vec3> CollisionMesh::Positions() const {
    return data ? std::span<const Vec3>(data->positions) : std::span<const Vec3>();
}

std::span<const uint32_t> CollisionMesh::Indices() const {
    return data ? std::span<const uint32_t>(data->indices) : std::span<const uint32_t>();
}

physics::Geometry MeshCollider::MakeGeometry(Vec3 scale) const {
    // A zero on one axis would flatten the triangles, so the collider then has no shape.
    if (!mesh.data || scale.x * scale.y * scale.z == 0)
        return {};
    // Points at the tree but shares ownership of the whole block, since the tree is of no use
    // without the arrays it reads.
    const std::shared_ptr<btBvhTriangleMeshShape> tree(mesh.data, &mesh.data->tree);
    if (glm::distance(scale, Vec3(1)) < 1e-6f)
        return {tree};
    return {std::make_shared<btScaledBvhTriangleMeshShape>(tree.get(), physics::ToBullet(scale))};
}

ConvexCollider::ConvexCollider(const std::vector<Vec3>& points) {
    RequireFinite(points);
    if (points.empty())
        throw Error("A convex collider needs points");
    btConvexHullComputer hull;
    // The two zeros ask for no shrinking, so the corners lie on the true hull.
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i)
        corners.push_back(physics::FromBullet(hull.vertices[i]));
}

physics::Geometry ConvexCollider::MakeGeometry(Vec3 scale) const {
    const auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(hullMargin);
    // The `false` puts off the bounding box, which is then worked out once after the last corner.
    for (const Vec3 corner : corners)
        hull->addPoint(physics::ToBullet(corner * scale), false);
    hull->recalcLocalAabb();
    return {hull};
}

} // namespace engine
